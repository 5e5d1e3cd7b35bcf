/*
 * Works out whether a widget may be pressed, follows the pointer's press and tints the graphic to
 * match in LateUpdate. Button sends clicks and direct presses through the same test before
 * invoking onClick.
 */
#include "platform/ui/Button.h"

#include "platform/ui/Canvas.h"

namespace ks {

bool Selectable::IsInteractable() const {
    if (!interactable || !isActiveAndEnabled())
        return false;
    for (const Transform* t = &transform(); t; t = t->parent())
        if (auto* g = t->gameObject()->GetComponent<CanvasGroup>(); g && !g->interactable)
            return false;
    return true;
}

void Selectable::OnPointerDown(Vec2) {
    _pressed = IsInteractable();
}
void Selectable::OnPointerUp(Vec2) {
    _pressed = false;
}

void Selectable::LateUpdate() {
    Graphic* g = targetGraphic.Get();
    if (!g)
        g = gameObject()->GetComponent<Graphic>();
    if (!g)
        return;
    // Disabled outranks pressed, so switching a widget off mid-press shows at once.
    g->SetStateTint(!IsInteractable() ? disabledColor : _pressed ? pressedColor : normalColor);
}

void Button::Press() {
    if (IsInteractable())
        onClick.Invoke();
}

}  // namespace ks
