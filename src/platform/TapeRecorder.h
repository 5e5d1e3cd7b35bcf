#pragma once
// Writes down, frame by frame, what reaches the engine from outside: the events a backend
// (or a test's harness) feeds and each frame's step.

#include <memory>
#include <string>
#include <vector>

#include "platform/Backend.h"
#include "platform/Engine.h"
#include "platform/Tape.h"

namespace ks {

class TapeRecorder : public FrameHook {
public:
    /// Listens to the engine's input and lifecycle reports and to its frames until finished.
    explicit TapeRecorder(Engine& engine);
    ~TapeRecorder() override;
    TapeRecorder(const TapeRecorder&) = delete;
    TapeRecorder& operator=(const TapeRecorder&) = delete;

    /// Moves the engine's wall clock on by this much before the coming frame, and notes it.
    void JumpClock(double seconds);
    /// The player closed the game: no frame comes after what was fed last.
    void MarkQuit();
    /// Stops listening and hands over the tape.
    Tape Finish();

    void BeforeUpdate(Engine& engine) override;

private:
    void Stop();
    Engine& _engine;
    Tape _tape;
    std::vector<TapeEvent> _pending;
    bool _listening = true;
};

/// A backend that records through a TapeRecorder while another backend runs the frames. It
/// keeps the recorded wall clock within a second of the real one, so cooking goes on while
/// the game lies in the background, as it would without the recording.
class RecordingBackend : public Backend {
public:
    RecordingBackend(Engine& engine, std::unique_ptr<Backend> inner, TapeRecorder& recorder);

    bool PumpEvents(Engine& engine) override;
    float FrameDelta(const RunOptions& options) override { return _inner->FrameDelta(options); }
    void Present(Engine& engine) override { _inner->Present(engine); }
    bool SaveScreenshot(Engine& engine, const std::string& path) override {
        return _inner->SaveScreenshot(engine, path);
    }

private:
    Engine& _engine;
    std::unique_ptr<Backend> _inner;
    TapeRecorder& _recorder;
};

}  // namespace ks
