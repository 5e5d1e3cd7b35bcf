/*
 * Replays a tape through the engine's own entry points for input, lifecycle and clock. For each
 * frame PumpEvents must come first, as it feeds the current step and loads its repeat count;
 * FrameDelta then hands out the step's dt and counts it down. Both share _step and _repeatLeft,
 * and _feeding tells the tape's events from those of the inner backend.
 */
#include "platform/TapePlayer.h"

namespace ks {

TapePlayer::TapePlayer(Engine& engine, Tape tape, std::unique_ptr<Backend> inner)
    : _engine(engine), _tape(std::move(tape)), _inner(std::move(inner)) {
    _frames = _tape.FrameCount();
    // Both taps answer with _feeding, so a report passes while Feed runs and is dropped at other
    // times.
    _engine.input.SetFeedTap([this](const InputEvent&) { return _feeding; });
    _engine.SetLifecycleTap([this](AppLifecycle) { return _feeding; });
}

TapePlayer::~TapePlayer() {
    // The taps capture this, so they must be gone before the player is.
    _engine.input.SetFeedTap(nullptr);
    _engine.SetLifecycleTap(nullptr);
}

bool TapePlayer::finished() const {
    return _step == _tape.steps.size() && (!_tape.quit || _quitFed);
}

void TapePlayer::Feed(const std::vector<TapeEvent>& events) {
    // Clears the flag on scope exit, also when a call below throws.
    struct Feeding {
        bool& flag;
        explicit Feeding(bool& f) : flag(f) { flag = true; }
        ~Feeding() { flag = false; }
    } feeding(_feeding);
    for (const TapeEvent& event : events) {
        if (const auto* input = std::get_if<InputEvent>(&event)) {
            _engine.input.Queue(*input);
        } else if (const auto* life = std::get_if<AppLifecycle>(&event)) {
            switch (*life) {
                case AppLifecycle::Pause:
                    _engine.NotifyPause(true);
                    break;
                case AppLifecycle::Resume:
                    _engine.NotifyPause(false);
                    break;
                case AppLifecycle::FocusLost:
                    _engine.NotifyFocus(false);
                    break;
                case AppLifecycle::FocusGained:
                    _engine.NotifyFocus(true);
                    break;
            }
        } else if (const auto* jump = std::get_if<ClockJump>(&event)) {
            _engine.clock.Advance(jump->seconds);
        }
    }
}

bool TapePlayer::PumpEvents(Engine& engine) {
    if (_inner && !_inner->PumpEvents(engine)) {
        _closed = true;
        return false;
    }
    if (_step == _tape.steps.size()) {
        if (_tape.quit && !_quitFed) {
            _quitFed = true;
            Feed(_tape.beforeQuit);
        }
        return false;
    }
    // A step with repeat 3 is fed before its first frame and not before the other two.
    if (_repeatLeft == 0) {
        Feed(_tape.steps[_step].fed);
        _repeatLeft = _tape.steps[_step].repeat;
    }
    return true;
}

float TapePlayer::FrameDelta(const RunOptions& options) {
    if (_inner)
        _inner->FrameDelta(options);
    if (_step == _tape.steps.size() || _repeatLeft == 0)
        return 0;
    float dt = _tape.steps[_step].dt;
    // Reaching 0 moves to the next step, which the next PumpEvents sees as not fed yet.
    if (--_repeatLeft == 0)
        ++_step;
    ++_played;
    return dt;
}

void TapePlayer::Present(Engine& engine) {
    if (_inner)
        _inner->Present(engine);
}

bool TapePlayer::SaveScreenshot(Engine& engine, const std::string& path) {
    return _inner ? _inner->SaveScreenshot(engine, path) : Backend::SaveScreenshot(engine, path);
}

}  // namespace ks
