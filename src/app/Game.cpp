#include "app/Game.h"

#include <algorithm>

#include "platform/Engine.h"
#include "platform/Log.h"

namespace ks {

namespace {
// Until a scene has its own assembly, its entry only says that it started.
SceneDefinition BareScene(const std::string& name, const std::string& path) {
    return {name, path, [name](Engine&) { Log::Info(name + " scene started"); }};
}
}  // namespace

void InstallGame(Engine& engine, const LaunchOptions&) {
    engine.SetBuildList({
        BareScene("Title", "Scenes/Title"),
        BareScene("Home", "Scenes/Home"),
        BareScene("Game", "Scenes/Game"),
        BareScene("Loading", "Scenes/Loading"),
        BareScene("Intro", "Scenes/Intro"),
    });
}

int StartSceneIndex(const LaunchOptions& options) {
    if (options.scene.empty()) return 0;
    auto& names = SceneNames();
    return static_cast<int>(std::find(names.begin(), names.end(), options.scene) - names.begin());
}

}  // namespace ks
