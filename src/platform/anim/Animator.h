#pragma once
// Plays an animator controller on its object: shows the current state's frame on the
// object's sprite renderer (or interface image), follows triggers and exit times, and
// calls the states' events. Its time is the frame's time times speed (the game sets
// speed from the game speed: 0 while paused, 2 at double speed).

#include <memory>
#include <set>
#include <string>

#include "platform/Engine.h"
#include "platform/anim/AnimatorGraph.h"
#include "platform/render/Sprite.h"

namespace ks {

class Animator : public Component {
public:
    /// Loads a controller by resource path ("Animations/Towers/A01"); logs and plays
    /// nothing when it is missing or malformed.
    void SetController(const std::string& path);
    void SetController(std::shared_ptr<const AnimatorGraph> controller);
    const AnimatorGraph* controller() const { return _controller.get(); }

    float speed = 1;
    void SetSpeed(float s) { speed = s; }

    void SetTrigger(const std::string& name) { _triggers.insert(name); }
    void ResetTrigger(const std::string& name) { _triggers.erase(name); }
    /// Plays a state from its start (or a normalised time), now.
    void Play(const std::string& state, int layer = 0, float normalizedTime = 0);

    /// Whether the current state on the layer has that name (only layer 0 exists).
    bool IsCurrentState(const std::string& name, int layer = 0) const;
    std::string currentStateName() const;
    /// Time in the state over its length; grows past 1 as a loop repeats.
    float normalizedTime() const;
    /// The current state's length in seconds at speed 1.
    float length() const;

    /// Advances by dt seconds of animation time (Update does this with the frame's time).
    void Advance(float dt);

    void Start() override;
    void Update() override;

private:
    void Enter(int state, float time);
    void ShowFrame();
    void FireEvents(const AnimatorState& s, float from, float to);
    bool TryTriggerTransition();
    std::shared_ptr<const AnimatorGraph> _controller;
    int _state = -1;
    float _time = 0;  // seconds in the state at speed 1, not wrapped
    std::set<std::string> _triggers;
    std::shared_ptr<Sprite> _shown;
    int _shownFrame = -1;
    uint64_t _generation = 0;  // counts state entries, so events that change state are seen
};

}  // namespace ks
