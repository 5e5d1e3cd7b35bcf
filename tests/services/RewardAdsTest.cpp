// The rewarded advert: ready, shown, and rewarded only when watched to the end.

#include <gtest/gtest.h>

#include "core/GameSettings.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/headless/HeadlessBackend.h"
#include "services/RewardAdsController.h"
#include "services/StandInAdvertService.h"

namespace ks {
namespace {

class RewardAdsTest : public ::testing::Test {
protected:
    HeadlessHarness h{GameSettings(), 0.1f};
    RewardAdsController* ads = nullptr;
    StandInAdvertService* service = nullptr;
    bool button = true;
    int views = 0;
    int rewards = 0;
    void SetUp() override {
        service = &h.engine().Extension<StandInAdvertService>();
        ads = h.engine().CreateObject("Ads")->AddComponent<RewardAdsController>();
        ads->setButtonInteractable = [this](bool on) { button = on; };
        ads->recordViewTime = [this] { ++views; };
        h.Step();
    }
    void WatchFor(float seconds) {
        ads->ShowAdForReward([this] { ++rewards; });
        h.Advance(seconds);
        service->Close();
    }
};

TEST_F(RewardAdsTest, ButtonComesOnWhenAnAdvertIsReady) {
    LogCapture log;
    EXPECT_FALSE(button);
    EXPECT_TRUE(service->testMode);
    h.Advance(0.6);
    EXPECT_TRUE(button);
    EXPECT_TRUE(log.Contains("Ads Ready"));
}

TEST_F(RewardAdsTest, OnlyAWatchedAdvertRewardsAndEachEndTurnsTheButtonOff) {
    h.Advance(0.6);
    LogCapture log;
    WatchFor(2);  // closed early: skipped
    EXPECT_EQ(rewards, 0);
    EXPECT_EQ(views, 1);
    EXPECT_FALSE(button);
    EXPECT_TRUE(log.Contains("Skip"));
    EXPECT_TRUE(log.Contains("AD START : gameRewardVideo"));
    h.Advance(0.6);
    EXPECT_TRUE(button);  // ready again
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
