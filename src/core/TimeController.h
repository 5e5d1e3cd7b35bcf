#pragma once
// Game time: the frame step every piece of game logic uses, scaled by the chosen speed
// and zero during the two pauses, and the service that pushes the effective speed to
// the sound players and the registered animators.

#include "core/Singleton.h"

namespace ks {

class AnimatorController;

class TimeController : public Singleton<TimeController> {
public:
    /// The chosen speed factor; the effective speed is 0 while either pause is on.
    float speed = 1;
    /// The animator registry of the current battle (reads empty once its scene is gone).
    Ref<AnimatorController> aniManager;

    /// Frame time x speed; 0 during either pause.
    float DeltaTime() const;
    /// Frame time x speed; 0 only during the power pause (menus, end panels).
    float PowerDeltaTime() const;
    /// Frame time, never scaled or paused (sliding switches move during any pause).
    float UIDeltaTime() const;
    /// The physics step x speed; 0 during either pause.
    float FixedDeltaTime() const;
    /// The effective speed: 0 while either pause is on.
    float Speed() const { return Pause() ? 0.0f : speed; }
    /// Sets the chosen speed only; sound and animators take it at the next operation
    /// that applies speed.
    void SetSpeed(float value) { speed = value; }
    float PowerSpeed() const { return _powerPause ? 0.0f : speed; }
    bool Pause() const { return _pause || _powerPause; }
    bool PowerPause() const { return _powerPause; }

    void SetPause(bool value);
    void SetPowerPause(bool value);
    void SetSpeedX1();
    void SetSpeedX2();
    void SetSpeedX5();
    void SetSpeedX10();
    void SetAnimatorManager(AnimatorController* manager);
    /// Both pauses off, speed 1, no registry.
    void InitTimeController();

    /// Music and every effect player play at the effective speed (0 silences in place).
    void ApplySound();
    /// The registry, if its scene object still exists, sets every animator's speed.
    void ApplyAnimators();

private:
    bool _pause = false;
    bool _powerPause = false;
};

}  // namespace ks
