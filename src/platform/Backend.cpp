#include "platform/Backend.h"

#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/StartLog.h"

namespace ks {

bool Backend::SaveScreenshot(Engine&, const std::string& path) {
    Log::Error("No picture to write to " + path + ": this backend does not draw");
    return false;
}

#ifndef __EMSCRIPTEN__
namespace {
constexpr long START_FRAMES_LOGGED = 4;
}  // namespace

int RunLoop(Engine& engine, Backend& backend, const RunOptions& options) {
    int status = 0;
    for (long frame = 0; options.frames < 0 || frame < options.frames; ++frame) {
        if (!backend.PumpEvents(engine))
            break;
        {
            // The start log times the first frames: those a player waits through.
            auto timer = startlog::Timer::Named(
                frame < START_FRAMES_LOGGED ? "frame " + std::to_string(frame + 1) : "");
            engine.Step(backend.FrameDelta(options));
            backend.Present(engine);
        }
        if (engine.device.quitRequested())
            break;
    }
    if (!options.screenshot.empty() && !backend.SaveScreenshot(engine, options.screenshot))
        status = 1;
    engine.Shutdown();
    return status;
}
#endif  // the browser's loop is in web/WebLoop.cpp

}  // namespace ks
