/*
 * Switches a build slot between open and occupied and runs the cross-fade of its two pictures.
 * Opening and closing keep the links between slot and tower in step on both sides; Update feeds
 * Tick while _clicked is set, and _hitColor remembers which picture is fading out.
 */
#include "towers/TowerZone.h"

#include "core/TimeController.h"
#include "towers/Tower.h"

namespace ks {

void TowerZone::OpenTowerZone() {
    // The tower's link back is cut first, while _tower still leads to it.
    if (Tower* t = _tower.Get())
        t->towerZone = nullptr;
    _tower = nullptr;
    if (spriteRendererA)
        spriteRendererA->gameObject()->SetActive(true);
    if (spriteRendererB)
        spriteRendererB->gameObject()->SetActive(true);
    if (boxCollider2D)
        boxCollider2D->SetEnabled(true);
    used = false;
}

void TowerZone::CloseTowerZone(Tower* tower) {
    // The fade is reset before the pictures are hidden, so a slot opened again later shows its
    // starting colours.
    StopCrossfadeAnimation();
    _tower = tower;
    if (tower)
        tower->towerZone = this;
    if (spriteRendererA)
        spriteRendererA->gameObject()->SetActive(false);
    if (spriteRendererB)
        spriteRendererB->gameObject()->SetActive(false);
    // Taps on a built slot reach the tower's plate instead.
    if (boxCollider2D)
        boxCollider2D->SetEnabled(false);
    used = true;
}

void TowerZone::StopCrossfadeAnimation() {
    _clicked = false;
    if (spriteRendererA)
        spriteRendererA->color = Color::White();
    if (spriteRendererB)
        spriteRendererB->color = Alpha0();
    _hitColor = ReverseValue::A;
}

void TowerZone::Update() {
    if (!_clicked || !TimeController::Exists())
        return;
    Tick(TimeController::Instance().PowerDeltaTime());
}

void TowerZone::Tick(float step) {
    if (!_clicked || !spriteRendererA || !spriteRendererB)
        return;
    Color& a = spriteRendererA->color;
    Color& b = spriteRendererB->color;
    if (_hitColor == ReverseValue::A) {
        a = {1, 1, 1, a.a - step};
        b = {1, 1, 1, b.a + step};
        // The overshoot is cut off at each turn so it cannot add up. With a step of 0.4, A goes 1,
        // 0.6, 0.2, -0.2 and is set to 0, while B's 1.2 is cut to 1.
        if (a.a <= 0) {
            a = Alpha0();
            b.a = std::min(b.a, 1.0f);
            _hitColor = ReverseValue::B;
        }
    } else {
        a = {1, 1, 1, a.a + step};
        b = {1, 1, 1, b.a - step};
        if (a.a >= 1) {
            a = Color::White();
            b.a = std::max(b.a, 0.0f);
            _hitColor = ReverseValue::A;
        }
    }
}

}  // namespace ks
