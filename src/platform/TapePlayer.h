#pragma once
// A backend that plays a tape: before each frame it feeds what was fed then, and gives the
// frame the recorded step. Another backend may run beside it to show the frames in a window;
// that backend's own input and lifecycle reports are dropped, so only the tape plays.

#include <memory>
#include <string>

#include "platform/Backend.h"
#include "platform/Tape.h"

namespace ks {

class TapePlayer : public Backend {
public:
    /// inner may be null (nothing shown). The engine must start as the recording's did.
    TapePlayer(Engine& engine, Tape tape, std::unique_ptr<Backend> inner = nullptr);
    ~TapePlayer() override;
    TapePlayer(const TapePlayer&) = delete;
    TapePlayer& operator=(const TapePlayer&) = delete;

    /// False once the tape is over, or when the window beside it was closed.
    bool PumpEvents(Engine& engine) override;
    /// The recorded step (the window's own pace only paces the showing).
    float FrameDelta(const RunOptions& options) override;
    void Present(Engine& engine) override;
    bool SaveScreenshot(Engine& engine, const std::string& path) override;

    uint64_t framesPlayed() const { return _played; }
    uint64_t frameCount() const { return _frames; }
    /// Every frame has been played, and the quit that ended the recording too.
    bool finished() const;
    /// The window showing the replay was closed before the tape's end.
    bool closedByViewer() const { return _closed; }

private:
    void Feed(const std::vector<TapeEvent>& events);

    Engine& _engine;
    Tape _tape;
    std::unique_ptr<Backend> _inner;
    size_t _step = 0;
    uint32_t _repeatLeft = 0;  // frames of the current step still to run; 0: not fed yet
    uint64_t _played = 0;
    uint64_t _frames = 0;
    bool _feeding = false;
    bool _quitFed = false;
    bool _closed = false;
};

}  // namespace ks
