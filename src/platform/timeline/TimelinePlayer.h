#pragma once
// Plays a story chapter on the objects under its binding root: it starts from the
// chapter's beginning, advances with the game's time and speed, and reports once
// when it has stopped (at the end, or when stopped by hand).

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/Object.h"
#include "platform/timeline/TimelineChapter.h"

namespace ks {

class GameObject;

class TimelinePlayer : public Component {
public:
    enum class State { Idle, Playing, Paused, Stopped };

    std::shared_ptr<TimelineChapter> chapter;
    /// Track targets are paths under this object (empty: the player's own object).
    Ref<GameObject> bindingRoot;
    /// Starts when the object is enabled.
    bool playOnAwake = false;
    /// Multiplies the frame time; the game sets its speed here (0 holds the chapter).
    float speed = 1;

    /// The seconds that pass each frame; by default the engine's scaled frame time.
    void SetTimeSource(std::function<float()> source) { _timeSource = std::move(source); }

    void Play();
    void Pause();
    void Resume();
    /// Ends the chapter where it is; the stopped report follows if it was playing.
    void Stop();

    State state() const { return _state; }
    bool isPlaying() const { return _state == State::Playing; }
    double time() const { return _time; }
    double duration() const { return chapter ? chapter->length : 0; }
    /// Shows the chapter as it is at `seconds` without playing.
    void Evaluate(double seconds);

    void AddPlayedHandler(std::function<void(TimelinePlayer&)> handler) {
        _played.push_back(std::move(handler));
    }
    void AddStoppedHandler(std::function<void(TimelinePlayer&)> handler) {
        _stopped.push_back(std::move(handler));
    }

    void OnEnable() override;
    void Update() override;

private:
    void Bind();
    void Report(std::vector<std::function<void(TimelinePlayer&)>>& handlers);

    std::function<float()> _timeSource;
    std::vector<Ref<GameObject>> _targets;  // by track
    std::vector<std::function<void(TimelinePlayer&)>> _played, _stopped;
    std::vector<std::string> _lastDiscrete;  // by track: what a sprite or text track last set
    double _time = 0;
    State _state = State::Idle;
};

}  // namespace ks
