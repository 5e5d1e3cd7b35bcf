// kitchen-siege: the game.

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "app/Game.h"
#include "core/GameSettings.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/headless/HeadlessBackend.h"
#ifdef KS_HAVE_SDL
#include "platform/sdl/SdlBackend.h"
#endif
#ifdef KS_HAVE_SDL_AUDIO
#include "platform/audio/sdl/SdlAudio.h"
#endif

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    std::string error;
    auto options = ks::ParseLaunchOptions(args, error);
    if (!options) {
        std::fprintf(stderr, "kitchen-siege: %s\n%s", error.c_str(), ks::LaunchUsage().c_str());
        return 2;
    }
    if (options->help) {
        std::fputs(ks::LaunchUsage().c_str(), stdout);
        return 0;
    }

    ks::Engine engine(ks::GameSettings());
    std::string root = ks::Resources::FindResourceRoot(argv[0]);
    if (root.empty()) {
        std::fprintf(stderr,
                     "kitchen-siege: cannot find the game's resources/ folder "
                     "(set KS_RESOURCES to its path)\n");
        return 1;
    }
    engine.resources.SetRoot(root);
    engine.device.SetPersistentDataPath(options->dataDir);
    engine.device.SetLanguage(ks::Device::LanguageFromEnvironment());
    if (options->seed)
        engine.random.SetSeed(*options->seed);
    ks::Log::SetFile(engine.device.persistentDataPath() + "Player.log");

    ks::InstallGame(engine, *options);

    std::unique_ptr<ks::Backend> backend;
#ifdef KS_HAVE_SDL
    backend = ks::MakeSdlBackend(engine, options->headless);
#endif
    if (!backend) {
        if (!options->headless)
            ks::Log::Warning("No window backend in this build; running headless");
        backend = std::make_unique<ks::HeadlessBackend>();
    }

#ifdef KS_HAVE_SDL_AUDIO
    // Headless runs mix into nothing; a window gets the sound card (or runs muted).
    bool audioOpen = !options->headless && ks::OpenSdlAudio(engine);
#endif

    engine.LoadScene(ks::StartSceneIndex(*options));
    ks::RunOptions run;
    run.frames = options->frames;
    run.fixedDt = options->fixedDt;
    run.screenshot = options->screenshot;
    int status = ks::RunLoop(engine, *backend, run);
#ifdef KS_HAVE_SDL_AUDIO
    if (audioOpen)
        ks::CloseSdlAudio(engine);
#endif
    return status;
}
