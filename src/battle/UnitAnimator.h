#pragma once
// A small state animator for the rolling and jumping enemies and the soul effect: named
// states ("Idle", "Move", "AnimationPlay") entered by triggers, played at a speed the
// battle's animator registry sets, moving the object it sits on.

#include <string>

#include "platform/Engine.h"

namespace ks {

class UnitAnimator : public Component {
public:
    /// How the "Move" or "AnimationPlay" state moves the object.
    enum class Motion { Roll, Jump, Soul, Banner };
    Motion motion = Motion::Roll;

    void SetSpeed(float s) { speed = s; }
    float speed = 1;

    void SetTrigger(const std::string& name) { Play(name); }
    /// Enters the state from its start.
    void Play(const std::string& name);
    bool IsInState(const std::string& name) const { return _state == name; }
    const std::string& state() const { return _state; }
    /// Time in the state over its length (beyond 1 once a one-shot state has run through).
    float normalizedTime() const { return _time / Length(); }

    void Update() override;
    /// Advances by dt seconds at the current speed and poses the object.
    void Advance(float dt);

private:
    float Length() const;
    void Pose();
    std::string _state = "Idle";
    float _time = 0;
};

}  // namespace ks
