/*
 * Plays a chapter by sampling it at a moving time. Play binds tracks to objects, shows time 0 and
 * reports the start; Update then advances the clock and passes it to Evaluate, which writes the
 * sampled values to the targets. Reaching the end goes through Stop, the same path as stopping by
 * hand, so both send the same report. The target list and the last-set strings are indexed by
 * track, and Bind must fill them before sampling.
 */
#include "platform/timeline/TimelinePlayer.h"

#include <algorithm>

#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/timeline/TimelineBindings.h"

namespace ks {

void TimelinePlayer::Bind() {
    _targets.clear();
    // The placeholder is a string holding one NUL character, so even an empty text differs from it
    // and is applied the first time.
    _lastDiscrete.assign(chapter ? chapter->tracks.size() : 0, std::string(1, '\0'));
    if (!chapter)
        return;
    GameObject* root = bindingRoot ? bindingRoot.Get() : gameObject();
    for (const TimelineTrack& track : chapter->tracks) {
        // The binding root is searched first; the engine-wide look-up is the fallback.
        GameObject* target = root->Find(track.target);
        if (!target)
            target = engine().Find(track.target);
        if (!target)
            Log::Warning("timeline " + chapter->name + ": no object \"" + track.target +
                         "\" under " + root->name + "; its track is skipped");
        // A missing target is stored too, keeping this list in step with the track indices.
        _targets.emplace_back(target);
    }
}

void TimelinePlayer::Play() {
    if (!chapter) {
        Log::Warning("timeline on " + gameObject()->name + " has no chapter to play");
        return;
    }
    Bind();
    _time = 0;
    _state = State::Playing;
    // The opening values are in place before the played handlers run. Those handlers may pause or
    // stop the player, so the state is tested again afterwards.
    Evaluate(0);
    Report(_played);
    // A chapter with no length is over as soon as it starts.
    if (_state == State::Playing && chapter->length <= 0)
        Stop();
}

void TimelinePlayer::Pause() {
    if (_state == State::Playing)
        _state = State::Paused;
}

void TimelinePlayer::Resume() {
    if (_state == State::Paused)
        _state = State::Playing;
}

void TimelinePlayer::Stop() {
    const bool wasRunning = _state == State::Playing || _state == State::Paused;
    // Set before reporting, so a handler sees the stopped state and can call Play again. A second
    // Stop reports nothing.
    _state = State::Stopped;
    if (wasRunning)
        Report(_stopped);
}

void TimelinePlayer::Report(std::vector<std::function<void(TimelinePlayer&)>>& handlers) {
    // A handler may add handlers or destroy this player's object; run the ones there now.
    const auto now = handlers;
    for (const auto& h : now)
        if (h)
            engine().SafeCall(this, "timeline report", [&] { h(*this); });
}

void TimelinePlayer::OnEnable() {
    // Play rewinds, so enabling the object again restarts the chapter.
    if (playOnAwake)
        Play();
}

void TimelinePlayer::Update() {
    if (_state != State::Playing || !chapter)
        return;
    const float dt = _timeSource ? _timeSource() : engine().time.deltaTime;
    // Speed also scales a custom time source: a 0.02 second frame at speed 2 advances 0.04.
    _time += static_cast<double>(dt) * speed;
    if (_time >= chapter->length) {
        // Held at the exact end so a long frame still shows the final values before the stopped
        // report.
        _time = chapter->length;
        Evaluate(_time);
        Stop();
        return;
    }
    Evaluate(_time);
}

void TimelinePlayer::Evaluate(double seconds) {
    if (!chapter)
        return;
    // Lets Evaluate show a chapter that has not been played yet.
    if (_targets.size() != chapter->tracks.size())
        Bind();
    for (size_t i = 0; i < chapter->tracks.size(); ++i) {
        GameObject* target = _targets[i].Get();
        if (!target)
            continue;
        const TimelineTrack& track = chapter->tracks[i];
        const auto& keys = track.keys;
        // The last key at or before the time, and the one after it.
        size_t next = 0;
        while (next < keys.size() && keys[next].time <= seconds)
            ++next;
        const bool discrete =
            track.property == TimelineProperty::Sprite || track.property == TimelineProperty::Text;
        if (discrete) {
            if (next == 0)
                continue;  // before its first key a track leaves the object alone
            const std::string& value = keys[next - 1].value;
            if (_lastDiscrete[i] == value)
                continue;  // sprite look-ups are not per-frame work
            _lastDiscrete[i] = value;
            if (track.property == TimelineProperty::Sprite)
                timeline::SetSprite(*target, value);
            else
                timeline::SetText(*target, value);
            continue;
        }
        Vec3 v;
        if (next == 0) {
            // Unlike sprite and text tracks, these apply their first key's value even before its
            // time.
            v = keys.front().vector;
        } else if (next == keys.size()) {
            v = keys.back().vector;
        } else {
            const TimelineKey& a = keys[next - 1];
            const TimelineKey& b = keys[next];
            const double span = b.time - a.time;
            // The later key's ease shapes the span. Between y = -3 at 0 and y = 0 at 2, time 1
            // gives a linear u of 0.5 and y = -1.5.
            const float u =
                ApplyEase(b.ease, span > 0 ? static_cast<float>((seconds - a.time) / span) : 1.0f);
            v = Vec3{a.vector.x + (b.vector.x - a.vector.x) * u,
                     a.vector.y + (b.vector.y - a.vector.y) * u,
                     a.vector.z + (b.vector.z - a.vector.z) * u};
        }
        switch (track.property) {
            case TimelineProperty::Position:
                target->transform.localPosition = v;
                break;
            case TimelineProperty::Scale:
                target->transform.localScale = v;
                break;
            case TimelineProperty::Alpha:
                // An overshooting ease can carry alpha beyond 1, so it is limited here.
                timeline::SetAlpha(*target, std::clamp(v.x, 0.0f, 1.0f));
                break;
            default:
                break;
        }
    }
}

}  // namespace ks
