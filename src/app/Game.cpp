#include "app/Game.h"

#include <algorithm>
#include <memory>

#include "battle/BattleRecord.h"
#include "battle/scene/BattleScene.h"
#include "battle/scene/PlayerBattleRecord.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "startup/StartupScenes.h"
#include "towers/TowerBattle.h"

namespace ks {

namespace {
// Until a scene has its own assembly, its entry only says that it started.
SceneDefinition BareScene(const std::string& name, const std::string& path) {
    return {name, path, [name](Engine&) { Log::Info(name + " scene started"); }};
}
}  // namespace

void InstallGame(Engine& engine, const LaunchOptions& options) {
    // The battle plays on the player's record; "--scene battle --stage 4107" plays theme 1,
    // stage 07.
    auto& battle = engine.Extension<BattleRecordLink>();
    battle.record = std::make_shared<PlayerBattleRecord>();
    if (options.scene == "battle" && options.stage.size() >= 3) {
        battle.startTheme = options.stage.substr(1, 1);
        battle.startStage = options.stage.substr(2);
    }
    // Towers, their panels and the battle camera join the battle scene as it is built.
    InstallTowers(engine);
    engine.SetBuildList({
        {"Title", "Scenes/Title", BuildTitleScene},
        BareScene("Home", "Scenes/Home"),
        {"Game", "Scenes/Game", BuildBattleScene},
        {"Loading", "Scenes/Loading", BuildLoadingScene},
        {"Intro", "Scenes/Intro", BuildIntroScene},
    });
}

int StartSceneIndex(const LaunchOptions& options) {
    if (options.scene.empty())
        return 0;
    auto& names = SceneNames();
    return static_cast<int>(std::find(names.begin(), names.end(), options.scene) - names.begin());
}

}  // namespace ks
