#pragma once
// The short effect left where a unit died: it plays once at the game speed, then goes
// back to its pool.

#include "battle/UnitAnimator.h"
#include "platform/Engine.h"
#include "platform/render/SpriteRenderer.h"

namespace ks {

class AnimatorController;
class PoolingController;

class UnitSoul : public Component {
public:
    Ref<UnitAnimator> animator;
    Ref<AnimatorController> animatorController;
    Ref<PoolingController> poolingController;
    Ref<SpriteRenderer> look;
    bool used = false;

    void InitSoul(PoolingController* pools, AnimatorController* animators);
    void PlaySoul();
    /// The animation's end: back to the pool.
    void EndAnimation();
    void Update() override;

private:
    void Finish();
};

}  // namespace ks
