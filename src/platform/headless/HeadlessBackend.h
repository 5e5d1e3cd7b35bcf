#pragma once
// Runs frames with no window and no sound: for tests, the tool and --headless.

#include <memory>
#include <string>

#include "platform/Backend.h"
#include "platform/EngineSettings.h"
#include "platform/Math.h"

namespace ks {

class Engine;

class HeadlessBackend : public Backend {
public:
    bool PumpEvents(Engine&) override { return true; }
    float FrameDelta(const RunOptions& options) override {
        return options.fixedDt > 0 ? options.fixedDt : 1.0f / 60.0f;
    }
};

/// An engine with scripted input, stepped by hand: tests tap, step and read the result.
class HeadlessHarness {
public:
    /// An engine with the engine's own settings (no project layers or fonts).
    explicit HeadlessHarness(float dt = 1.0f / 60.0f);
    /// An engine for a project's settings.
    explicit HeadlessHarness(EngineSettings settings, float dt = 1.0f / 60.0f);
    Engine& engine() { return *_engine; }
    float dt() const { return _dt; }

    /// One frame.
    void Step() { Step(1); }
    void Step(int frames);
    /// Steps whole frames until at least this much unscaled time has passed.
    void Advance(double seconds);
    /// Presses and releases the pointer at a screen point (two frames).
    void TapScreen(Vec2 screen);
    void PressScreen(Vec2 screen);
    void DragScreen(Vec2 to);
    void ReleaseScreen(Vec2 screen);
    /// Presses and releases a key (two frames).
    void PressKey(const std::string& key);

private:
    std::unique_ptr<Engine> _engine;
    float _dt;
};

}  // namespace ks
