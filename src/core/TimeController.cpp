/*
 * Scales the engine's frame and physics steps by a chosen speed and two pause flags, and passes
 * the result on to sound and animators. The setters write their field before calling the Apply
 * methods, because ApplySound reads it back through Speed().
 */
#include "core/TimeController.h"

#include "core/AnimatorController.h"
#include "core/SoundController.h"

namespace ks {

float TimeController::DeltaTime() const {
    return Pause() ? 0.0f : engine().time.deltaTime * speed;
}

// Ignores _pause: at speed 2 with only that flag set, a frame of 0.02 seconds gives 0.04 here and
// 0 from DeltaTime.
float TimeController::PowerDeltaTime() const {
    return _powerPause ? 0.0f : engine().time.deltaTime * speed;
}

float TimeController::UIDeltaTime() const {
    return engine().time.unscaledDeltaTime;
}

float TimeController::FixedDeltaTime() const {
    return Pause() ? 0.0f : engine().time.fixedDeltaTime * speed;
}

void TimeController::SetPause(bool value) {
    // The two flags are independent, so clearing this one while _powerPause is set leaves Speed()
    // at 0.
    _pause = value;
    ApplySound();
    ApplyAnimators();
}

void TimeController::SetPowerPause(bool value) {
    _powerPause = value;
    ApplySound();
    ApplyAnimators();
}

void TimeController::SetSpeedX1() {
    speed = 1;
    ApplySound();
    ApplyAnimators();
}

void TimeController::SetSpeedX2() {
    speed = 2;
    ApplySound();
    ApplyAnimators();
}

// The fast steps reach the animators before the sound.
void TimeController::SetSpeedX5() {
    speed = 5;
    ApplyAnimators();
    ApplySound();
}

void TimeController::SetSpeedX10() {
    speed = 10;
    ApplyAnimators();
    ApplySound();
}

void TimeController::SetAnimatorManager(AnimatorController* manager) {
    aniManager = manager;
}

void TimeController::InitTimeController() {
    _pause = false;
    _powerPause = false;
    speed = 1;
    aniManager.Reset();
}

void TimeController::ApplySound() {
    SoundController& sound = SoundController::Instance();
    sound.SetBGMSpeed(Speed());
    sound.SetEffectSpeed(Speed());
}

void TimeController::ApplyAnimators() {
    if (AnimatorController* m = aniManager.Get())
        m->CheckCurrentAccel();
}

}  // namespace ks
