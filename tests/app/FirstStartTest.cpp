// A first start as a new player makes it: the game from its title over a fresh record,
// with a finger that taps whatever is shown.

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "app/CommandLine.h"
#include "app/Game.h"
#include "core/GameSettings.h"
#include "home/HomeScene.h"
#include "platform/Engine.h"
#include "platform/headless/HeadlessBackend.h"
#include "progress/PlayerDataController.h"
#include "progress/PlayerDataStore.h"

namespace ks {
namespace {

std::string Resources() {
    const char* env = std::getenv("KS_RESOURCES");
    return env ? env : std::string("resources");
}

TEST(FirstStart, APlayerWhoTapsThroughIsHomeWithinFiveSeconds) {
    HeadlessHarness h(GameSettings(), 1.0f / 60.0f);
    Engine& e = h.engine();
    e.resources.SetRoot(Resources());
    UseMemoryStore(e);
    LaunchOptions options;
    InstallGame(e, options);
    e.LoadScene(StartSceneIndex(options));
    // A tap every quarter of a second in the middle of the screen, where no button of the
    // title, the film or the loading bar lies.
    while (!e.FindObjectOfType<HomeScene>() && e.time.unscaledTime < 30) {
        h.TapScreen({540, 960});
        h.Advance(0.25);
    }
    ASSERT_TRUE(e.FindObjectOfType<HomeScene>());
    EXPECT_LE(e.time.unscaledTime, 5.0);
    EXPECT_TRUE(PlayerDataController::Instance().playerData.viewIntro) << "the film was seen";
    RecordProperty("seconds_to_home", std::to_string(e.time.unscaledTime));
    std::printf("home reached after %.2f s of a first start\n", e.time.unscaledTime);
}

}  // namespace
}  // namespace ks
