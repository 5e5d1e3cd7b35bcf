/*
 * Plays one effect and gives it back. InitSoul stores the pool and registers the animator,
 * PlaySoul starts the animation, and Update fades the sprite along with the animator's time until
 * Finish hands the object to the pool.
 */
#include "battle/UnitSoul.h"

#include "battle/PoolingController.h"
#include "core/AnimatorController.h"

namespace ks {

void UnitSoul::InitSoul(PoolingController* pools, AnimatorController* animators) {
    if (animator)
        animator->Play("Idle");
    poolingController = pools;
    animatorController = animators;
    if (animatorController && animator)
        animatorController->AddIntoAnimatorList(animator.Get());
}

void UnitSoul::PlaySoul() {
    if (animator)
        animator->SetTrigger("AnimationPlay");
}

void UnitSoul::Update() {
    if (!animator)
        return;
    if (look)
        look->SetAlpha(std::max(0.0f, 1.0f - animator->normalizedTime()));
    // For the Soul motion, 0.8 s long, this comes after 0.76 s at speed 1.
    if (animator->IsInState("AnimationPlay") && animator->normalizedTime() >= 0.95f)
        Finish();
}

void UnitSoul::Finish() {
    // Leaving "AnimationPlay" keeps Update from finishing the same run twice.
    if (animator)
        animator->Play("Idle");
    if (animatorController && animator)
        animatorController->RemoveFromAnimatorList(animator.Get());
    if (poolingController)
        poolingController->ReturnUnitSoul(this);
}

void UnitSoul::EndAnimation() {
    Finish();
    used = false;
}

}  // namespace ks
