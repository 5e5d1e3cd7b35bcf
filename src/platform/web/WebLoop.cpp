// The browser runs the engine's frames: it calls us once per animation frame (so it paces
// them, and stops them while the page is hidden), and the page's own events (hidden, back,
// the film and music fetched after the first frame) reach the engine through the
// functions below.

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
    // The page's report on the files it fetches after the start: -1 none yet, else
    // whether they arrived. It is taken at the start of the next frame.
    int arrived = -1;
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
    if (run.arrived >= 0) {
        run.engine->resources.FilesArrived(run.arrived == 1);
        run.arrived = -1;
    }
    if (!run.backend->PumpEvents(*run.engine)) {
        End(run);
        return;
    }
    run.engine->Step(run.backend->FrameDelta(run.options));
    run.backend->Present(*run.engine);
    ++run.frame;
    // The first picture is up: the page may now fetch what the game needs only later.
    if (run.frame == 1)
        EM_ASM({
            if (Module.ksFirstFrame)
                Module.ksFirstFrame();
        });
    if (run.engine->device.quitRequested() ||
        (run.options.frames >= 0 && run.frame >= run.options.frames))
        End(run);
}

}  // namespace

int RunLoop(Engine& engine, Backend& backend, const RunOptions& options) {
    // The caller's stack stays as it is: the browser loop never returns to it.
    theRun = new WebRun{&engine, &backend, options};
    engine.resources.onAwaited = [](std::string_view) {
        EM_ASM({
            if (Module.ksAwaited)
                Module.ksAwaited();
        });
    };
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

/// The files the page fetches after the first frame have arrived in the page's file system
/// (1), or will not (0).
EMSCRIPTEN_KEEPALIVE void ks_web_arrived(int arrived) {
    if (ks::theRun)
        ks::theRun->arrived = arrived != 0 ? 1 : 0;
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
