/*
 * Plays an animator graph on one object. Each Update first follows waiting triggers, then spends
 * the frame's time in the current state, sending its events and leaving through exit-time
 * transitions, and at last shows the sprite that fits _time. State changes go through Enter, which
 * raises _generation so that Advance can tell when an event handler switched states under it.
 * _time is in the state's own seconds and is not wrapped when a state loops; _state is -1 until a
 * state is entered.
 */
#include "platform/anim/Animator.h"

#include <cmath>

#include "platform/Log.h"
#include "platform/anim/AnimatorLibrary.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Image.h"

namespace ks {

namespace {
// More state changes than this in one frame means a loop of zero-time transitions.
constexpr int MAX_CHANGES_PER_FRAME = 16;
}  // namespace

void Animator::SetController(const std::string& path) {
    SetController(engine().Extension<AnimatorLibrary>().Get(path));
}

void Animator::SetController(std::shared_ptr<const AnimatorGraph> controller) {
    _controller = std::move(controller);
    _state = -1;
    _shownFrame = -1;
    if (_controller)
        Enter(_controller->StateIndex(_controller->defaultState), 0);
}

void Animator::Start() {
    // A state entered before Start, by SetController or Play, is kept.
    if (_controller && _state < 0)
        Enter(_controller->StateIndex(_controller->defaultState), 0);
}

void Animator::Enter(int state, float time) {
    ++_generation;
    _state = state;
    _time = time;
    // Forgets the shown frame, so the new state's sprite is set even if its frame number is the
    // same.
    _shownFrame = -1;
    ShowFrame();
}

void Animator::Play(const std::string& state, int layer, float normalizedTime) {
    if (!_controller || layer != 0)
        return;
    int i = _controller->StateIndex(state);
    if (i < 0) {
        Log::Warning("Animator on '" + gameObject()->name + "' has no state '" + state + "'");
        return;
    }
    // Half way into a state of length 2 starts it at 1 second.
    Enter(i, normalizedTime * _controller->states[size_t(i)].length);
}

bool Animator::IsCurrentState(const std::string& name, int layer) const {
    return layer == 0 && _controller && _state >= 0 &&
           _controller->states[size_t(_state)].name == name;
}

std::string Animator::currentStateName() const {
    return _controller && _state >= 0 ? _controller->states[size_t(_state)].name : std::string();
}

// Keeps growing while a state loops: 2.5 means half way through the third round.
float Animator::normalizedTime() const {
    if (!_controller || _state < 0)
        return 0;
    return _time / _controller->states[size_t(_state)].length;
}

float Animator::length() const {
    return _controller && _state >= 0 ? _controller->states[size_t(_state)].length : 0;
}

bool Animator::TryTriggerTransition() {
    if (_triggers.empty())
        return false;
    const std::string& current = _controller->states[size_t(_state)].name;
    // Transitions from any state come first, as they can interrupt everything.
    for (int pass = 0; pass < 2; ++pass)
        for (const AnimatorTransition& t : _controller->transitions) {
            // Transitions with an exit time are left to Advance, even if they have a trigger as
            // well.
            if (t.trigger.empty() || t.exitTime)
                continue;
            if (pass == 0 ? t.from != "*" : t.from != current)
                continue;
            auto it = _triggers.find(t.trigger);
            if (it == _triggers.end())
                continue;
            // Taking the transition uses up its trigger. A trigger that fits no transition from
            // here stays in the set and can still match after a later state change.
            _triggers.erase(it);
            Enter(_controller->StateIndex(t.to), 0);
            return true;
        }
    return false;
}

void Animator::FireEvents(const AnimatorState& s, float from, float to) {
    if (s.events.empty() || to <= from)
        return;
    for (const AnimationEvent& e : s.events) {
        if (!s.loop) {
            // The start counts and the end does not, so an event on the border of two steps is
            // sent by the second one alone.
            if (e.time >= from && e.time < to)
                gameObject()->SendMessage(e.function);
            continue;
        }
        // Every repeat of the event inside [from, to).
        float k = std::ceil((from - e.time) / s.length);
        if (k < 0)
            k = 0;
        for (float t = e.time + k * s.length; t < to; t += s.length)
            if (t >= from)
                gameObject()->SendMessage(e.function);
    }
}

void Animator::Advance(float dt) {
    if (!_controller || _state < 0)
        return;
    for (int changes = 0; changes < MAX_CHANGES_PER_FRAME && TryTriggerTransition(); ++changes) {
    }
    float rate = speed * _controller->states[size_t(_state)].speed;
    float remaining = dt;  // frame seconds still to play
    for (int changes = 0; changes < MAX_CHANGES_PER_FRAME && remaining > 0 && rate > 0; ++changes) {
        const AnimatorState& s = _controller->states[size_t(_state)];
        // Read again in each round, as the state may have changed. A rate of zero or less ends the
        // loop and leaves _time where it is.
        rate = speed * s.speed;
        if (rate <= 0)
            break;
        float from = _time, to = _time + remaining * rate;
        // The earliest exit-time transition reached in this step.
        const AnimatorTransition* exit = nullptr;
        float exitAt = 0;
        for (const AnimatorTransition& t : _controller->transitions) {
            if (!t.exitTime || (t.from != "*" && t.from != s.name))
                continue;
            // With both an exit time and a trigger, the trigger must be waiting when the exit time
            // is reached.
            if (!t.trigger.empty() && !_triggers.contains(t.trigger))
                continue;
            // Measured on the unwrapped time, so an exit time of 2.5 leaves a looping state in its
            // third round.
            float at = *t.exitTime * s.length;
            if (at >= from && at <= to && (!exit || at < exitAt)) {
                exit = &t;
                exitAt = at;
            }
        }
        uint64_t generation = _generation;
        if (!exit) {
            _time = to;
            FireEvents(s, from, to);
            if (generation != _generation)
                return;  // an event played another state
            remaining = 0;
            break;
        }
        // Events at the very end of a state still play before it is left.
        _time = exitAt;
        // The small extra lets an event exactly at exitAt fall inside the half-open span.
        FireEvents(s, from, exitAt + 1e-6f);
        if (generation != _generation || !gameObject()->IsAlive())
            return;
        if (!exit->trigger.empty())
            _triggers.erase(exit->trigger);
        // State seconds are turned back into frame seconds. At rate 2, going from 0.8 to an exit
        // at 1.0 costs 0.1 of a 0.3 frame, and the next state gets the other 0.2.
        remaining -= (exitAt - from) / rate;
        Enter(_controller->StateIndex(exit->to), 0);
    }
    ShowFrame();
}

void Animator::Update() {
    Advance(engine().time.deltaTime);
}

void Animator::ShowFrame() {
    if (!_controller || _state < 0)
        return;
    const AnimatorState& s = _controller->states[size_t(_state)];
    if (s.frames.empty())
        return;
    float n = float(s.frames.size());
    float t = _time / s.length;
    int frame;
    if (s.loop) {
        // The whole rounds are cut off: time 2.6 in a state of length 1 with 4 frames gives 0.6 *
        // 4 = 2.4, frame 2.
        frame = int(std::floor((t - std::floor(t)) * n));
    } else {
        frame = int(std::floor(t * n));
    }
    // A state that does not loop stays on its last frame once its time has run out.
    frame = std::clamp(frame, 0, int(s.frames.size()) - 1);
    // Skips the sprite lookup while the frame is unchanged.
    if (frame == _shownFrame)
        return;
    _shownFrame = frame;
    auto sprite = RenderSystem::Of(engine()).GetSpriteOrSheetSprite(s.frames[size_t(frame)]);
    if (auto* sr = gameObject()->GetComponent<SpriteRenderer>())
        sr->sprite = sprite;
    else if (auto* img = gameObject()->GetComponent<Image>())
        img->sprite = sprite;
}

}  // namespace ks
