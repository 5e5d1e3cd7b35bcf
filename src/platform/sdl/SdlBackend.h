#pragma once
// The SDL2 backend: a resizable window showing the 1080x1920 layout letterboxed, the mouse
// as the finger, Escape as the back key, F11 for fullscreen, and the application's
// lifecycle (focus, background, termination) passed to the engine. Headless, it draws
// with SDL's software renderer into a 1080x1920 picture and opens no window.
// No SDL type appears here: game code may include this header.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/Backend.h"
#include "platform/render/Letterbox.h"

namespace ks {

class Engine;

struct SdlBackendOptions {
    bool headless = false;
    /// The window's size at start; headless, the window size mouse events are mapped from.
    int windowWidth = 540, windowHeight = 960;
    bool vsync = true;
    /// Frames per second at most (0: no cap beyond vsync).
    int frameCap = 60;
};

class SdlBackend : public Backend {
public:
    /// nullptr (with the reason in the log) when SDL cannot start.
    static std::unique_ptr<SdlBackend> Create(Engine& engine, const SdlBackendOptions& options);
    ~SdlBackend() override;
    SdlBackend(const SdlBackend&) = delete;
    SdlBackend& operator=(const SdlBackend&) = delete;

    bool PumpEvents(Engine& engine) override;
    float FrameDelta(const RunOptions& options) override;
    void Present(Engine& engine) override;
    bool SaveScreenshot(Engine& engine, const std::string& path) override;

    /// The last drawn frame, RGBA, 1080x1920, rows top first.
    std::vector<uint8_t> ReadFrame();
    /// The last frame as a window of that size shows it: scaled, centred, black bars.
    std::vector<uint8_t> ReadLetterboxed(int windowWidth, int windowHeight);
    static bool SavePng(const std::string& path, int width, int height,
                        const std::vector<uint8_t>& rgba);

    /// How the layout sits in the window (headless: in the virtual window size).
    Letterbox windowLetterbox() const;
    /// Labels rasterised so far (a label kept unchanged is rasterised once).
    uint64_t textRasterCount() const;
    /// Queues a window point as engine input, as a mouse event would (tests, tools).
    void InjectMouse(int windowX, int windowY, int kind);  // kind: 0 down, 1 move, 2 up

    struct Impl;

private:
    explicit SdlBackend(std::unique_ptr<Impl> impl);
    std::unique_ptr<Impl> _impl;
};

/// The backend the game runs on; nullptr when SDL cannot start.
std::unique_ptr<Backend> MakeSdlBackend(Engine& engine, bool headless);

}  // namespace ks
