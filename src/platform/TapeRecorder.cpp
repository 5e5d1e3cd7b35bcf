#include "platform/TapeRecorder.h"

#include <cmath>

namespace ks {

namespace {
// Frames shorter than the wall clock's pace (a stall, a sleeping laptop, a phone that kept
// the game in the background) are made up for once the gap passes this.
constexpr double CATCH_UP_SECONDS = 1.0;
}  // namespace

TapeRecorder::TapeRecorder(Engine& engine) : _engine(engine) {
    _engine.input.SetFeedTap([this](const InputEvent& e) {
        _pending.emplace_back(e);
        return true;
    });
    _engine.SetLifecycleTap([this](AppLifecycle e) {
        _pending.emplace_back(e);
        return true;
    });
    _engine.AddFrameHook(this);
}

TapeRecorder::~TapeRecorder() {
    Stop();
}

void TapeRecorder::Stop() {
    if (!_listening)
        return;
    _listening = false;
    _engine.input.SetFeedTap(nullptr);
    _engine.SetLifecycleTap(nullptr);
    _engine.RemoveFrameHook(this);
}

void TapeRecorder::JumpClock(double seconds) {
    if (!(seconds > 0) || !_listening)
        return;
    _engine.clock.Advance(seconds);
    _pending.emplace_back(ClockJump{seconds});
}

void TapeRecorder::MarkQuit() {
    if (!_listening)
        return;
    _tape.quit = true;
    _tape.beforeQuit = std::move(_pending);
    _pending.clear();
    Stop();
}

Tape TapeRecorder::Finish() {
    // Whatever was fed after the last frame never reached the game unless it ended it.
    Stop();
    _pending.clear();
    return std::move(_tape);
}

void TapeRecorder::BeforeUpdate(Engine& engine) {
    // The step the frame runs with, after the engine's own limit, is the one to repeat.
    _tape.AddFrame(std::move(_pending), engine.time.unscaledDeltaTime);
    _pending.clear();
}

RecordingBackend::RecordingBackend(Engine& engine, std::unique_ptr<Backend> inner,
                                   TapeRecorder& recorder)
    : _engine(engine), _inner(std::move(inner)), _recorder(recorder) {}

bool RecordingBackend::PumpEvents(Engine& engine) {
    double behind = Clock::SystemUnixNow() - _engine.clock.UtcNow().ToUnixSeconds();
    if (behind > CATCH_UP_SECONDS)
        _recorder.JumpClock(std::floor(behind * 1000) / 1000);
    if (_inner->PumpEvents(engine))
        return true;
    _recorder.MarkQuit();
    return false;
}

}  // namespace ks
