#include "restaurant/FoodBox.h"

#include <algorithm>
#include <cmath>

#include "platform/anim/Animator.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "restaurant/CompletePanel.h"

namespace ks {

namespace {

// The packing's choreography, in fractions of the animation: the dish drops into the
// box, then the lid comes down onto it and the box gives a little squash.
constexpr float DROP_END = 0.35f;
constexpr float LID_START = 0.4f, LID_END = 0.7f;
constexpr float SQUASH_START = 0.7f, SQUASH_END = 0.85f;
constexpr float DISH_DROP = 320;  // how far above its resting place the dish starts
constexpr float LID_DROP = 280;   // how far above the closed box the lid starts

float Ease(float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    return t * t;  // falls faster and faster, as a dropped thing does
}

float Phase(float t, float from, float to) {
    return std::clamp((t - from) / (to - from), 0.0f, 1.0f);
}

}  // namespace

void FoodBox::Start() {
    if (boxAnimator) {
        Ref<FoodBox> self(this);
        boxAnimator->AddMessage("EndPackingAnimation", [self] {
            if (self)
                self->EndPackingAnimation();
        });
    }
}

void FoodBox::PlayPackingAnimation() {
    if (boxAnimator)
        boxAnimator->Play(PACKING_STATE);
    Pose(0);
}

void FoodBox::EndPackingAnimation() {
    Pose(1);
    if (completePanel)
        completePanel->EndPackingAnimation();
}

void FoodBox::Update() {
    if (boxAnimator && boxAnimator->IsCurrentState(PACKING_STATE))
        Pose(std::min(boxAnimator->normalizedTime(), 1.0f));
}

void FoodBox::Pose(float t) {
    if (foodImage) {
        if (auto* rt = foodImage->rectTransform()) {
            float y = DISH_REST_Y + DISH_DROP * (1 - Ease(Phase(t, 0, DROP_END)));
            rt->SetAnchoredPosition({0, y});
        }
    }
    if (upBoxImage) {
        if (auto* rt = upBoxImage->rectTransform()) {
            float y = LID_REST_Y + LID_DROP * (1 - Ease(Phase(t, LID_START, LID_END)));
            rt->SetAnchoredPosition({0, y});
            upBoxImage->color.a = t < LID_START ? 0.0f : 1.0f;
        }
    }
    // The box squashes as the lid lands and springs back.
    const float s = Phase(t, SQUASH_START, SQUASH_END);
    const float squash = std::sin(s * 3.14159265f) * 0.08f;
    transform().localScale = {scale * (1 + squash), scale * (1 - squash), 1};
}

}  // namespace ks
