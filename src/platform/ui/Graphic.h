#pragma once
// A widget that draws: image, text, raw image, particles. Drawn in hierarchy order (a
// child over its parent, a later sibling over an earlier one) and, when raycastTarget is
// set, it takes the pointer: it makes "pointer over interface" true and blocks the map.

#include <array>

#include "platform/Engine.h"
#include "platform/render/DrawList.h"
#include "platform/ui/RectTransform.h"

namespace ks {

class Canvas;

/// What a widget needs while it adds its draw commands.
struct UiDrawContext {
    DrawList& out;
    const Canvas& canvas;
    float alpha = 1;  // of the enclosing canvas groups
    /// The corners of a rectangle of the widget's own space in target pixels (y down):
    /// lower-left, lower-right, upper-right, upper-left.
    std::array<Vec2, 4> ToTarget(const Affine2& world, Rect local) const;
    Vec2 PointToTarget(const Affine2& world, Vec2 local) const;
    /// A texture rectangle (or a flat colour when texture is null) on a quad of the target.
    void AddQuad(const std::shared_ptr<Texture>& texture, Rect src,
                 const std::array<Vec2, 4>& corners, Color color) const;
};

class Graphic : public Component {
public:
    Color color = Color::White();
    bool raycastTarget = true;

    RectTransform* rectTransform() const;
    /// Colour with the button states' tint applied (what is drawn).
    Color DrawnColor() const;
    /// Set by a button to show its state (pressed, disabled).
    void SetStateTint(Color c) { _stateTint = c; }
    void SetAlpha(float a) { color.a = a; }

    virtual void Populate(UiDrawContext& ctx) = 0;

    void Awake() override;

protected:
    Color _stateTint = Color::White();
    mutable RectTransform* _rt = nullptr;
};

}  // namespace ks
