// The rewarded advert: ready, shown, and rewarded only when watched to the end.

#include <gtest/gtest.h>

#include "core/GameSettings.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/headless/HeadlessBackend.h"
#include "platform/ui/Button.h"
#include "progress/PlayerDataController.h"
#include "progress/PlayerDataStore.h"
#include "services/RewardAdsController.h"
#include "services/StandInAdvertService.h"

namespace ks {
namespace {

class RewardAdsTest : public ::testing::Test {
protected:
    HeadlessHarness h{GameSettings(), 0.1f};
    RewardAdsController* ads = nullptr;
    StandInAdvertService* service = nullptr;
    Button* advertButton = nullptr;
    int views = 0;
    int rewards = 0;
    double clock = 1797940800.0;  // 2026-12-22 12:00 UTC
    void SetUp() override {
        UseMemoryStore(h.engine());
        h.engine().clock.SetFixed(clock);
        service = &h.engine().Extension<StandInAdvertService>();
        advertButton = h.engine().CreateObject("AdvertButton")->AddComponent<Button>();
        ads = h.engine().CreateObject("Ads")->AddComponent<RewardAdsController>();
        ads->button = advertButton;
        h.Step();
    }
    // Each advert's end writes its local time into the player's record: a watch counts as
    // a view when the record holds the time of its end.
    void WatchFor(float seconds) {
        h.engine().clock.SetFixed(clock += 60);
        ads->ShowAdForReward([this] { ++rewards; });
        h.Advance(seconds);
        service->Close();
        if (PlayerDataController::Instance().playerData.lastAdsViewTime == h.engine().clock.Now())
            ++views;
    }
};

TEST_F(RewardAdsTest, ButtonComesOnWhenAnAdvertIsReady) {
    LogCapture log;
    EXPECT_FALSE(advertButton->interactable);
    EXPECT_TRUE(service->testMode);
    h.Advance(0.6);
    EXPECT_TRUE(advertButton->interactable);
    EXPECT_TRUE(log.Contains("Ads Ready"));
}

TEST_F(RewardAdsTest, OnlyAWatchedAdvertRewardsAndEachEndTurnsTheButtonOff) {
    h.Advance(0.6);
    LogCapture log;
    WatchFor(2);  // closed early: skipped
    EXPECT_EQ(rewards, 0);
    EXPECT_EQ(views, 1);
    EXPECT_FALSE(advertButton->interactable);
    EXPECT_TRUE(log.Contains("Skip"));
    EXPECT_TRUE(log.Contains("AD START : gameRewardVideo"));
    h.Advance(0.6);
    EXPECT_TRUE(advertButton->interactable);  // ready again
    WatchFor(5.2f);
    EXPECT_EQ(rewards, 1);
    EXPECT_EQ(views, 2);
    EXPECT_TRUE(log.Contains("Finish"));
    // The reward step runs once: a later finish without a new request grants nothing.
    h.Advance(0.6);
    service->Show("gameRewardVideo");
    h.Advance(5.2);
    service->Close();
    EXPECT_EQ(rewards, 1);
}

TEST_F(RewardAdsTest, FailingServiceGrantsNothingAndWarns) {
    service->failShows = true;
    h.Advance(0.6);
    LogCapture log;
    WatchFor(6);
    EXPECT_EQ(rewards, 0);
    EXPECT_EQ(views, 1);
    EXPECT_TRUE(log.Contains("The ad did not finish due to an error."));
}

TEST_F(RewardAdsTest, AttributionStartsWhenItsObjectIsMade) {
    h.engine().CreateObject("Attribution")->AddComponent<AttributionController>();
    EXPECT_TRUE(service->attributionStarted);
}

}  // namespace
}  // namespace ks
