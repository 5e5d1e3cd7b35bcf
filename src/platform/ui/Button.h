#pragma once
// Buttons and the other pressable widgets. A press fires when the pointer goes down and
// comes up on the button; a drag that ends elsewhere fires nothing. A button that is not
// interactable shows greyed and ignores the pointer (it still blocks the map beneath).

#include "platform/ui/Graphic.h"
#include "platform/ui/PointerHandler.h"
#include "platform/ui/UiEvent.h"

namespace ks {

class Selectable : public Component, public PointerHandler {
public:
    bool interactable = true;
    /// Tinted to show the state; empty: the object's own graphic.
    Ref<Graphic> targetGraphic;
    Color normalColor = Color::White();
    Color pressedColor = Color::Rgb255(200, 200, 200);
    Color disabledColor = Color::Rgb255(200, 200, 200, 128);

    /// Interactable here and in every enclosing canvas group.
    bool IsInteractable() const;
    bool isPressed() const { return _pressed; }

    void OnPointerDown(Vec2) override;
    void OnPointerUp(Vec2) override;
    void LateUpdate() override;
    void OnDisable() override { _pressed = false; }

protected:
    bool _pressed = false;
};

class Button : public Selectable {
public:
    UiEvent<> onClick;
    /// Presses the button as a tap would (nothing when not interactable).
    void Press();
    void OnPointerClick(Vec2) override { Press(); }
};

}  // namespace ks
