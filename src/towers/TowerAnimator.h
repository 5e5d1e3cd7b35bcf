#pragma once
// The towers' handle on a sprite animator. The engine's animator data and the battle's
// animator registry share a name, so only TowerAnimator.cpp sees the engine's animator;
// everything else of the towers talks to it through here. It sits on the animator's object
// and is what the registry keeps at game speed.

#include <functional>
#include <string>

#include "platform/Engine.h"

namespace ks {

class Animator;

class TowerAnimator : public Component {
public:
    /// Adds an animator playing the controller at `path`, and its handle, to the object.
    static TowerAnimator* Create(GameObject* object, const std::string& path);

    void SetSpeed(float speed);
    void Play(const std::string& state);
    void SetTrigger(const std::string& trigger);
    bool IsCurrentState(const std::string& state) const;
    /// The current state's length in seconds at speed 1.
    float length() const;
    /// Applies pending triggers now, so a state entered by a trigger starts on this frame.
    void ApplyTriggers();
    /// Lets an animation event of that name call `handler`.
    void OnEvent(const std::string& name, std::function<void()> handler);

private:
    Ref<Animator> _animator;
};

}  // namespace ks
