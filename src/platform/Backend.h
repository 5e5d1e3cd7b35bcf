#pragma once
// What runs the engine's frames: the window and devices (SDL) or nothing at all (headless).

#include <string>

namespace ks {

class Engine;

struct RunOptions {
    /// Stop after this many frames (negative: run until quit).
    long frames = -1;
    /// Seconds per frame; 0 means measured wall time.
    float fixedDt = 0;
    /// Write the last frame here as PNG (empty: none).
    std::string screenshot;
};

class Backend {
public:
    virtual ~Backend() = default;
    /// Handles window and device events, feeding input; false when the user closed the game.
    virtual bool PumpEvents(Engine& engine) = 0;
    /// Seconds for the coming frame.
    virtual float FrameDelta(const RunOptions& options) = 0;
    /// Shows the drawn frame.
    virtual void Present(Engine&) {}
    /// Writes the last frame as a PNG; false (with a log line) when it cannot.
    virtual bool SaveScreenshot(Engine& engine, const std::string& path);
};

/// Runs frames until the frame count is reached, the user quits or the game asks to;
/// then ends the application (end steps run). Returns the process exit status.
int RunLoop(Engine& engine, Backend& backend, const RunOptions& options);

}  // namespace ks
