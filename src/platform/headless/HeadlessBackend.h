#pragma once
// Runs frames with no window and no sound: for tests, the tool and --headless.

#include <functional>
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
/// Its data folder is a fresh private one under the system's temporary folder, removed with
/// the harness, so tests and tools never write into a player's data; a caller that wants
/// another sets it on the engine's device.
class HeadlessHarness {
public:
    /// An engine with the engine's own settings (no project layers or fonts).
    explicit HeadlessHarness(float dt = 1.0f / 60.0f);
    /// An engine for a project's settings.
    explicit HeadlessHarness(EngineSettings settings, float dt = 1.0f / 60.0f);
    ~HeadlessHarness();
    HeadlessHarness(const HeadlessHarness&) = delete;
    HeadlessHarness& operator=(const HeadlessHarness&) = delete;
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
    /// Called after every frame the harness steps, taps and key presses included (a tool
    /// that measures a battle counts the frames a player's moves take too); empty for none.
    void SetAfterStep(std::function<void()> callback) { _afterStep = std::move(callback); }

private:
    void StepOnce();

    std::unique_ptr<Engine> _engine;
    float _dt;
    std::string _dataFolder;  // ours to remove, whether or not the engine still uses it
    std::function<void()> _afterStep;
};

}  // namespace ks
