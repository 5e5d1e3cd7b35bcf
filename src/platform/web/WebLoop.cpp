// The browser runs the engine's frames: it calls us once per animation frame (so it paces
// them, and stops them while the page is hidden), and the page's own events (hidden, back)
// reach the engine through the functions below.

#include <emscripten.h>

#include "platform/Backend.h"
#include "platform/Engine.h"
#include "platform/Input.h"
#include "platform/Log.h"

namespace ks {
namespace {

struct WebRun {
    Engine* engine;
    Backend* backend;
    RunOptions options;
    long frame = 0;
};

// The page's events arrive outside any frame; the one engine of the page takes them.
WebRun* theRun = nullptr;

void End(WebRun& run) {
    emscripten_cancel_main_loop();
    int status = 0;
    if (!run.options.screenshot.empty() &&
        !run.backend->SaveScreenshot(*run.engine, run.options.screenshot))
        status = 1;
    run.engine->Shutdown();
    theRun = nullptr;
    Log::Info("The game has ended");
    EM_ASM(
        {
            if (Module.ksEnded)
                Module.ksEnded(arguments[0]);
        },
        status);
}

void Frame(void* arg) {
    WebRun& run = *static_cast<WebRun*>(arg);
    if (!run.backend->PumpEvents(*run.engine)) {
        End(run);
        return;
    }
    run.engine->Step(run.backend->FrameDelta(run.options));
    run.backend->Present(*run.engine);
    ++run.frame;
    if (run.engine->device.quitRequested() ||
        (run.options.frames >= 0 && run.frame >= run.options.frames))
        End(run);
}

}  // namespace

int RunLoop(Engine& engine, Backend& backend, const RunOptions& options) {
    // The caller's stack stays as it is: the browser loop never returns to it.
    theRun = new WebRun{&engine, &backend, options};
    emscripten_set_main_loop_arg(Frame, theRun, 0, 1);
    return 0;
}

}  // namespace ks

extern "C" {

/// The page was hidden (1) or shown again (0): the game pauses, and so saves, at once,
/// since a hidden page may get no further frame.
EMSCRIPTEN_KEEPALIVE void ks_web_pause(int hidden) {
    if (ks::theRun)
        ks::theRun->engine->NotifyPause(hidden != 0);
}

/// The browser's back gesture or button: the game's back key, for the next frame.
EMSCRIPTEN_KEEPALIVE void ks_web_back() {
    if (!ks::theRun)
        return;
    std::string key(ks::Input::BACK_KEY);
    ks::theRun->engine->input.QueueKeyDown(key);
    ks::theRun->engine->input.QueueKeyUp(key);
}
}
