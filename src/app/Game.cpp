#include "app/Game.h"

#include <algorithm>
#include <memory>
#include <string>
#include <utility>

#include "content/StageKey.h"
#include "core/start/StartServices.h"
#include "home/scene/HomeSceneBuilder.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/Resources.h"
#include "progress/PlayerDataController.h"
#include "startup/scene/StartupScenes.h"
#include "towers/scene/TowerBattleScene.h"

namespace ks {

bool PrepareGame(Engine& engine, const LaunchOptions& options, const std::string& argv0,
                 std::string& error) {
    std::string root = Resources::FindResourceRoot(argv0, engine.settings());
    if (root.empty()) {
        error = "cannot find the game's resources/ folder (set KS_RESOURCES to its path)";
        return false;
    }
    engine.resources.SetRoot(root);
    engine.device.SetPersistentDataPath(options.dataDir);
    engine.device.SetLanguage(Device::LanguageFromEnvironment());
    if (options.seed)
        engine.random.SetSeed(*options.seed);
    Log::SetFile(engine.device.persistentDataPath() + "Player.log");
    InstallGame(engine, options);
    return true;
}

void InstallGame(Engine& engine, const LaunchOptions& options) {
    // The battle plays the stage the player's record names; "--scene battle --stage 4107"
    // writes theme 1, stage 07 into it when the battle is first built.
    auto start = std::make_shared<std::pair<std::string, std::string>>();
    if (auto key = StageKey::Parse(options.stage); key && options.scene == "battle")
        *start = {key->ThemeText(), key->StageText()};
    auto battle = [start](Engine& e) {
        if (!start->second.empty()) {
            PlayerDataController::Instance().SelectStage(start->first, start->second);
            start->second.clear();
        }
        BuildTowerBattle(e);
    };
    std::vector<SceneDefinition> list = {
        {"Title", "Scenes/Title", BuildTitleScene},
        {"Home", "Scenes/Home", [](Engine& e) { BuildHomeScene(e); }},
        {"Game", "Scenes/Game", battle},
        {"Loading", "Scenes/Loading", BuildLoadingScene},
        {"Intro", "Scenes/Intro", BuildIntroScene},
    };
    // A scene started directly skips the title, which starts the services and makes the
    // back key and the saves on leaving: that scene does both, so it runs as on the real road.
    const auto first = static_cast<size_t>(StartSceneIndex(options));
    if (first > 0 && first < list.size()) {
        auto build = list[first].build;
        list[first].build = [build](Engine& e) {
            StartServices(e);
            InstallDeviceServices(e);
            build(e);
        };
    }
    engine.SetBuildList(std::move(list));
}

// "battle" gives 2, the "Game" entry. A name missing from SceneNames would give 5, one past the
// last scene, so the options must have passed ParseLaunchOptions.
int StartSceneIndex(const LaunchOptions& options) {
    if (options.scene.empty())
        return 0;
    auto& names = SceneNames();
    return static_cast<int>(std::find(names.begin(), names.end(), options.scene) - names.begin());
}

}  // namespace ks
