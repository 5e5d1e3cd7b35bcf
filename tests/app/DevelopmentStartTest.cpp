// A scene started directly for development behaves as it does on the real road: the
// device's back key is there. At home a first Escape asks about quitting and a second one
// quits; a battle only pauses, and is never left by the key.

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "app/CommandLine.h"
#include "app/Game.h"
#include "core/GameSettings.h"
#include "core/TimeController.h"
#include "platform/Engine.h"
#include "platform/headless/HeadlessBackend.h"
#include "progress/PlayerDataStore.h"

namespace ks {
namespace {

namespace fs = std::filesystem;

std::string Resources() {
    const char* env = std::getenv("KS_RESOURCES");
    return env ? env : std::string("resources");
}

struct StartCase {
    const char* scene;
    const char* stage;
    bool quits;  // by two presses
};

void PrintTo(const StartCase& c, std::ostream* os) {
    *os << c.scene << " " << c.stage;
}

class DevelopmentStart : public ::testing::TestWithParam<StartCase> {};

TEST_P(DevelopmentStart, TheBackKeyIsThereAsOnTheRealRoad) {
    const StartCase& c = GetParam();
    HeadlessHarness h(GameSettings(), 1.0f / 30.0f);
    Engine& engine = h.engine();
    engine.resources.SetRoot(Resources());
    // Each case and each run its own folder: ctest runs the cases side by side.
    fs::path dir = fs::temp_directory_path() / (std::string("ks_devstart_") + c.scene + c.stage +
                                                "_" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    engine.device.SetPersistentDataPath(dir.string() + "/");
    UseMemoryStore(engine);

    LaunchOptions options;
    options.scene = c.scene;
    options.stage = c.stage;
    InstallGame(engine, options);
    engine.LoadScene(StartSceneIndex(options));
    h.Step(10);

    h.PressKey("Escape");
    EXPECT_FALSE(engine.device.quitRequested()) << c.scene;
    if (c.scene == std::string("battle")) {
        EXPECT_TRUE(TimeController::Instance().PowerPause()) << "the menu pauses the battle";
    }
    h.PressKey("Escape");
    EXPECT_EQ(engine.device.quitRequested(), c.quits) << c.scene;
    fs::remove_all(dir);
}

INSTANTIATE_TEST_SUITE_P(
    Scenes, DevelopmentStart,
    ::testing::Values(StartCase{"battle", "4107", false}, StartCase{"battle", "", false},
                      StartCase{"home", "", true}, StartCase{"title", "", false}),
    [](const ::testing::TestParamInfo<StartCase>& info) {
        return std::string(info.param.scene) +
               (info.param.stage[0] ? std::string("_") + info.param.stage : std::string());
    });

}  // namespace
}  // namespace ks
