// The game's backend, in a file of its own: only this file knows whether SDL is built in.

#include <memory>

#include "app/GameBackend.h"
#include "platform/Log.h"
#include "platform/headless/HeadlessBackend.h"
#ifdef KS_HAVE_SDL
#include "platform/sdl/SdlBackend.h"
#endif

namespace ks {

std::unique_ptr<Backend> MakeGameBackend(Engine& engine, bool headless) {
    std::unique_ptr<Backend> backend;
#ifdef KS_HAVE_SDL
    backend = MakeSdlBackend(engine, headless);
#else
    (void)engine;
#endif
    if (!backend) {
        if (!headless)
            Log::Warning("No window backend in this build; running headless");
        backend = std::make_unique<HeadlessBackend>();
    }
    return backend;
}

}  // namespace ks
