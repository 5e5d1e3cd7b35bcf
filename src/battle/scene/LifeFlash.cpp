/*
 * Runs the alarm as a countdown in a component that is enabled only while it plays. Play sets the
 * time left and paints the first frame, Update turns the remaining time into a share from 0 to 1
 * for Show, and the last Update restores the normal look and disables the component again.
 */
#include "battle/scene/LifeFlash.h"

#include <cmath>
#include <numbers>

#include "core/GameLook.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace ks {

namespace {
constexpr const char* HEART = "Sprites/UI/Icon/Heart";
constexpr const char* BROKEN_HEART = "Sprites/UI/Top/BreakedHeart";
}  // namespace

void LifeFlash::Awake() {
    // Nothing to do between flashes.
    SetEnabled(false);
}

void LifeFlash::Play() {
    // A second call during a flash sets the full time again, so flashes do not add up.
    _left = SECONDS;
    if (heart)
        heart->SetSprite(BROKEN_HEART);
    SetEnabled(true);
    Show(0);
}

void LifeFlash::Update() {
    _left -= engine().time.unscaledDeltaTime;
    if (_left > 0) {
        Show(1 - _left / SECONDS);
        return;
    }
    _left = 0;
    // Show leaves the sizes and the colour wherever the last frame put them, so they are reset
    // outright.
    if (heart) {
        heart->SetSprite(HEART);
        heart->transform().localScale = {1, 1, 1};
    }
    if (count) {
        count->color = Look::OUTLINE;
        count->transform().localScale = {1, 1, 1};
    }
    SetEnabled(false);
}

// At share 0.25 the sine is 1 and the beat 0.75, so the heart grows to 1.3 and the count to 1.15.
// At 0.75 the beat is only 0.25, giving 1.1 and 1.05.
void LifeFlash::Show(float share) {
    // Two quick beats that die away; the count stays red until the end.
    const float beat = std::abs(std::sin(share * 2 * std::numbers::pi_v<float>)) * (1 - share);
    const float s = 1 + 0.4f * beat;
    if (heart)
        heart->transform().localScale = {s, s, 1};
    if (count) {
        count->color = Look::TOMATO;
        count->transform().localScale = {1 + 0.2f * beat, 1 + 0.2f * beat, 1};
    }
}

}  // namespace ks
