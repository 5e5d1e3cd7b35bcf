// The guide of the first return home, on the home scene as the game builds it: which step
// it shows for which record, that a player's taps take it through the first dish, that
// each step shows once and can be skipped, and that it never takes a touch.

#include "home/HomeGuide.h"

#include "HomeFixture.h"
#include "restaurant/KitchenCounter.h"
#include "restaurant/KitchenPage.h"

namespace ks {
namespace {

class HomeGuideTest : public test::HomeTest {
protected:
    static constexpr const char* COUNTER = "Canvas/UIRoot/Strip/KitchenPage/Counters/Counter0/";
    static constexpr const char* COOK_PAGE = "Canvas/Overlay/CookPage/";
    HomeGuide* guide() { return engine().FindObjectOfType<HomeGuide>(); }
    GuideStep Step() { return guide()->shown(); }
    bool BubbleUp() { return test::HomeTest::Shown("Canvas/Guide/Bubble"); }
    void WonAStage() { record().totalStageClearConut = 1; }
    void TapAndWait(const std::string& path, double seconds = 1.5) {
        Tap(path);
        harness->Advance(seconds);
    }
};

TEST_F(HomeGuideTest, ARecordThatHasNotWonOrHasSoldADishSeesNoKitchenLesson) {
    const struct {
        const char* name;
        int cleared, earned;
    } cases[] = {{"fresh", 0, 0}, {"has sold a dish", 1, 40}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        record().totalStageClearConut = c.cleared;
        record().totalEarnGoldCash = c.earned;
        Load();
        harness->Step(2);
        EXPECT_EQ(Step(), GuideStep::None);
        EXPECT_FALSE(BubbleUp());
    }
}

TEST_F(HomeGuideTest, APlayersTapsGoThroughTheFirstDishWithTheGuideShowing) {
    WonAStage();
    record().GetAllMaterialForDebug();
    Load();
    harness->Step(2);
    ASSERT_EQ(Step(), GuideStep::KitchenTab);
    EXPECT_TRUE(BubbleUp());
    EXPECT_EQ(TextOf("Canvas/Guide/Bubble/Line"),
              LocalizeController::Instance().GetText(HomeGuide::LineKey(GuideStep::KitchenTab)));
    TapAndWait(std::string(TABS) + "/KitchenTab");
    EXPECT_EQ(Step(), GuideStep::ChooseCounter);
    TapAndWait(std::string(COUNTER) + "SelectCook");
    EXPECT_EQ(Step(), GuideStep::ChooseRecipe);
    TapAndWait(std::string(COOK_PAGE) + "Paper0/ShowRecipe", 0.2);
    EXPECT_EQ(Step(), GuideStep::Cook);
    TapAndWait(std::string(COOK_PAGE) + "Table/Make");
    EXPECT_EQ(Step(), GuideStep::Cooking);
    engine().clock.Advance(24 * 3600);
    harness->Step(3);
    EXPECT_EQ(Step(), GuideStep::DishDone);
    TapAndWait(std::string(COUNTER) + "Pan", 1.6);
    EXPECT_EQ(Step(), GuideStep::Collect);
    TapAndWait("Canvas/Overlay/CompletePanel/Collect", 0.2);
    // The customers buy the dish: a dish sold, the lesson is over.
    for (int i = 0; i < 60 * 60 && record().totalEarnGoldCash == 0; ++i)
        harness->Step();
    ASSERT_GT(record().totalEarnGoldCash, 0);
    harness->Step(2);
    EXPECT_EQ(Step(), GuideStep::None);
}

TEST_F(HomeGuideTest, ASkippedOrPassedStepDoesNotComeBackOnTheNextVisit) {
    WonAStage();
    Load();
    harness->Step(2);
    ASSERT_EQ(Step(), GuideStep::KitchenTab);
    harness->TapScreen(Centre("Canvas/Guide/Bubble"));
    harness->Step();
    EXPECT_EQ(Step(), GuideStep::None) << "skipped";
    Load();  // home again, as after a battle
    harness->Step(2);
    EXPECT_EQ(Step(), GuideStep::None);
    TapAndWait(std::string(TABS) + "/KitchenTab");
    EXPECT_EQ(Step(), GuideStep::ChooseCounter) << "the next step is still to come";
    TapAndWait(std::string(TABS) + "/PlayTab");
    TapAndWait(std::string(TABS) + "/KitchenTab");
    EXPECT_EQ(Step(), GuideStep::None) << "the counter was pointed at once already";
}

TEST_F(HomeGuideTest, TheUpgradesTabIsShownOnceWhenTheFirstLevelIsInReach) {
    const int price = content().towerLevelUpDataList.at(1);
    const struct {
        const char* name;
        int gold, knife;
        GuideStep step;
    } cases[] = {
        {"short of gold", price - 1, 0, GuideStep::None},
        {"gold for the first level", price, 0, GuideStep::UpgradeTab},
        {"a tool already bought", price * 10, 1, GuideStep::None},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        record().goldCash = c.gold;
        record().knifeLevel = c.knife;
        Load();
        harness->Step(2);
        EXPECT_EQ(Step(), c.step);
    }
    record().knifeLevel = 0;
    record().goldCash = price;
    Load();
    harness->Step(2);
    TapAndWait(std::string(TABS) + "/UpgradeTab");
    EXPECT_EQ(Step(), GuideStep::None);
    TapAndWait(std::string(TABS) + "/PlayTab");
    EXPECT_EQ(Step(), GuideStep::None) << "seen once";
}

}  // namespace
}  // namespace ks
