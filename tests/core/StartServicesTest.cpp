#include <gtest/gtest.h>

#include <cstdlib>
#include <stdexcept>
#include <string>

#include "content/DataController.h"
#include "content/LocalizeController.h"
#include "core/GameSettings.h"
#include "core/ResourceController.h"
#include "core/SceneChanger.h"
#include "core/SoundController.h"
#include "core/TimeController.h"
#include "core/start/StartServices.h"
#include "platform/headless/HeadlessBackend.h"
#include "progress/PlayerDataController.h"
#include "progress/PlayerDataStore.h"

namespace ks {
namespace {

const char* const SERVICES[] = {"SceneChanger",      "ResourceController",   "TimeController",
                                "DataController",    "PlayerDataController", "SoundController",
                                "LocalizeController"};

struct StartServicesTest : ::testing::Test {
    HeadlessHarness h{GameSettings()};
    MemoryStore* store = nullptr;
    void SetUp() override {
        const char* root = std::getenv("KS_RESOURCES");
        if (!root)
            GTEST_SKIP() << "KS_RESOURCES is not set";
        h.engine().resources.SetRoot(root);
        store = &UseMemoryStore(h.engine());
    }
};

// The title can be loaded again (a stage cleared, the progress editor): the second start
// must find every service alive and read neither the tables nor the save again.
TEST_F(StartServicesTest, MakesEachServiceOnceAndAgainNothing) {
    StartServices(h.engine());
    for (const char* name : SERVICES)
        EXPECT_TRUE(h.engine().Find(name)) << name;
    EXPECT_FALSE(DataController::Instance().stageDataList.empty());
    PlayerDataController* progress = &PlayerDataController::Instance();
    LocalizeController* texts = &LocalizeController::Instance();
    progress->playerData.goldCash = 1234;  // a loaded record would lose this
    progress->playerData.localType = LocalType::Japanese;

    StartServices(h.engine());
    EXPECT_EQ(&PlayerDataController::Instance(), progress);
    EXPECT_EQ(&LocalizeController::Instance(), texts);
    EXPECT_EQ(PlayerDataController::Instance().playerData.goldCash, 1234);
    // The texts follow the record's language.
    EXPECT_EQ(texts->CurrentLanguage(), LocalizeController::JAPANESE);
    EXPECT_EQ(store->saves, 0);
}

TEST_F(StartServicesTest, RefusesAnEngineThatIsNotTheCurrentOne) {
    HeadlessHarness later{GameSettings()};  // the current engine from here on
    EXPECT_THROW(StartServices(h.engine()), std::logic_error);
}

}  // namespace
}  // namespace ks
