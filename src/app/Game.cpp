#include "app/Game.h"

#include <algorithm>

#include "battle/BattleRecord.h"
#include "battle/scene/BattleScene.h"
#include "platform/Engine.h"
#include "platform/Log.h"

namespace ks {

namespace {
// Until a scene has its own assembly, its entry only says that it started.
SceneDefinition BareScene(const std::string& name, const std::string& path) {
    return {name, path, [name](Engine&) { Log::Info(name + " scene started"); }};
}
}  // namespace

void InstallGame(Engine& engine, const LaunchOptions& options) {
    // "--scene battle --stage 4107" plays theme 1, stage 07.
    if (options.scene == "battle" && options.stage.size() >= 3)
        engine.Extension<BattleRecordLink>().record->SetCurrentStage(options.stage.substr(1, 1),
                                                                     options.stage.substr(2));
    engine.SetBuildList({
        BareScene("Title", "Scenes/Title"),
        BareScene("Home", "Scenes/Home"),
        {"Game", "Scenes/Game", BuildBattleScene},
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
