#pragma once
// One build slot on the map. While selected, its two pictures cross-fade, one game second
// each way, also during the ordinary pause.

#include "platform/Collider2D.h"
#include "platform/Engine.h"
#include "platform/render/SpriteRenderer.h"

namespace ks {

class Tower;

class TowerZone : public Component {
public:
    enum class ReverseValue { A = 0, B = 1 };
    Ref<SpriteRenderer> spriteRendererA, spriteRendererB;
    Ref<BoxCollider2D> boxCollider2D;
    /// The slot's column, 0 to 6.
    float pivotLevel = 0;
    bool used = false;
    Ref<Tower> _tower;
    bool _clicked = false;
    ReverseValue _hitColor = ReverseValue::A;

    static constexpr Color Alpha0() { return {1, 1, 1, 0}; }

    void OpenTowerZone();
    void CloseTowerZone(Tower* tower);
    void PlayCrossfadeAnimation() { _clicked = true; }
    void StopCrossfadeAnimation();

    void Update() override;
    /// One frame of the cross-fade, with the power-time step.
    void Tick(float step);
};

}  // namespace ks
