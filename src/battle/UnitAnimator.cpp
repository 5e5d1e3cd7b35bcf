/*
 * Turns a state name and its elapsed time into a position, rotation or scale for the object, by
 * the kind of motion chosen. Play resets the clock and Advance moves it on by dt times speed; both
 * end in Pose, so the object fits its state at once. The clock isn't wrapped: looping motions take
 * the fraction, one-shot ones clamp at 1.
 */
#include "battle/UnitAnimator.h"

#include <cmath>

namespace ks {

void UnitAnimator::Play(const std::string& name) {
    if (_state != name)
        _state = name;
    _time = 0;
    Pose();
}

float UnitAnimator::Length() const {
    if (motion == Motion::Soul)
        return 0.8f;
    return motion == Motion::Jump ? 0.6f : 0.5f;
}

void UnitAnimator::Update() {
    Advance(engine().time.deltaTime);
}

void UnitAnimator::Advance(float dt) {
    _time += dt * speed;
    Pose();
}

void UnitAnimator::Pose() {
    Transform& t = transform();
    float phase = std::fmod(normalizedTime(), 1.0f);
    switch (motion) {
        case Motion::Roll:
            // A rolling foe turns a full circle every half second while it moves.
            t.localEulerAngles.z = _state == "Move" ? -360.0f * phase : 0.0f;
            break;
        case Motion::Jump: {
            float hop = _state == "Move" ? std::sin(phase * PI) * 0.35f : 0.0f;
            t.localPosition.y = hop;
            // Width and height add up to 2: at take-off the height is 0.88 and the width 1.12, at
            // the top of the hop the reverse.
            float squash = _state == "Move" ? 1.0f - 0.12f * std::cos(phase * 2 * PI) : 1.0f;
            t.localScale = {2.0f - squash, squash, 1};
            break;
        }
        case Motion::Soul: {
            float k = _state == "AnimationPlay" ? std::fmin(normalizedTime(), 1.0f) : 0.0f;
            t.localPosition.y = k * 0.9f;
            float s = 0.6f + 0.5f * k;
            t.localScale = {s, s, 1};
            break;
        }
        case Motion::Banner: {
            // The banner pops in with a small overshoot and then stays.
            float k = std::fmin(normalizedTime(), 1.0f);
            float s = _state == "Show"
                          ? 1.0f + 0.25f * std::sin(k * PI) * (1.0f - k) - (1.0f - k) * 0.6f
                          : 1.0f;
            t.localScale = {s, s, 1};
            break;
        }
    }
}

}  // namespace ks
