// Pictures of the home screens, drawn by the software renderer, for a person to look at:
// run with --gtest_also_run_disabled_tests; the PNGs go to the working folder.

#include <gtest/gtest.h>

#include "HomeFixture.h"
#include "core/ScreenCamera.h"

namespace ks {
namespace {

class HomeScreens : public test::HomeTest {
protected:
    test::ScreenCamera camera;

    void SetUp() override {
        HomeTest::SetUp();
        ASSERT_TRUE(camera.Open(engine()));
    }
    void TearDown() override {
        camera.Close();
        HomeTest::TearDown();
    }
    void Shot(const std::string& file) { EXPECT_TRUE(camera.Shot(*harness, file)) << file; }
    /// A player on theme 3, stage 12, with some money, in the given language.
    void Player(LocalType language) {
        PlayerDataController::Instance().SetLanguage(language);
        record().maxClearThemeNum = record().currentThemeNum = "3";
        record().maxClearStageNum = record().currentStageNum = "12";
        record().goldCash = 1234;
        record().diamondCash = 3;
    }
};

// The name ends up in both the file names and the test names, so it must be unique and
// alphanumeric.
struct Language {
    LocalType type;
    const char* name;
};

class HomeScreensIn : public HomeScreens, public ::testing::WithParamInterface<Language> {};

TEST_P(HomeScreensIn, DISABLED_EveryPageAndTheExitPanel) {
    const std::string lang = GetParam().name;
    Player(GetParam().type);
    Load();
    Shot("home_stage_" + lang + ".png");
    for (const char* tab : {"KitchenTab", "UpgradeTab"}) {
        Tap(std::string(TABS) + "/" + tab);
        // Without this wait the strip would be pictured between two pages.
        Settle();
        Shot(std::string("home_") + tab + "_" + lang + ".png");
    }
    // Goes back to the stage page first, so the exit panel is pictured over it.
    Tap(std::string(TABS) + "/PlayTab");
    Settle();
    harness->PressKey("Escape");
    Shot("home_exit_" + lang + ".png");
}

TEST_P(HomeScreensIn, DISABLED_KitchenAfterAThemeChangeAndTheCounterQuestion) {
    const std::string lang = GetParam().name;
    Player(GetParam().type);
    Load();
    Tap(std::string(PLAY_PAGE) + "/PreviousTheme");
    Tap(std::string(TABS) + "/KitchenTab");
    Settle();
    harness->Advance(0.5);
    Shot("home_kitchen_theme2_" + lang + ".png");
    Tap("Canvas/UIRoot/Strip/KitchenPage/Counters/Counter2/Lock/Buy");
    harness->Step();
    Shot("home_counter_question_" + lang + ".png");
}

TEST_P(HomeScreensIn, DISABLED_GuideOfTheFirstReturn) {
    const std::string lang = GetParam().name;
    const std::string counter = "Canvas/UIRoot/Strip/KitchenPage/Counters/Counter0/";
    const std::string cook = "Canvas/Overlay/CookPage/";
    PlayerDataController::Instance().SetLanguage(GetParam().type);
    record().totalStageClearConut = 1;
    record().GetAllMaterialForDebug();
    Load();
    harness->Step(2);
    Shot("guide_kitchen_tab_" + lang + ".png");
    Tap(std::string(TABS) + "/KitchenTab");
    harness->Advance(1.5);
    Shot("guide_counter_" + lang + ".png");
    Tap(counter + "SelectCook");
    harness->Advance(1.5);
    Tap(cook + "Paper0/ShowRecipe");
    harness->Advance(0.3);
    Shot("guide_cook_" + lang + ".png");
    Tap(cook + "Table/Make");
    harness->Advance(1.5);
    engine().clock.Advance(24 * 3600);
    harness->Step(3);
    Tap(counter + "Pan");
    harness->Advance(1.6);
    Shot("guide_collect_" + lang + ".png");
    // Later, with the first sales made and gold for a first tool level.
    record().totalEarnGoldCash = record().goldCash = 1000;
    Load();
    harness->Step(2);
    Shot("guide_upgrades_tab_" + lang + ".png");
}

INSTANTIATE_TEST_SUITE_P(Languages, HomeScreensIn,
                         ::testing::Values(Language{LocalType::English, "en"},
                                           Language{LocalType::Korean, "ko"},
                                           Language{LocalType::Japanese, "ja"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(HomeScreens, DISABLED_FreshRecordAndMidDrag) {
    Load();
    Shot("home_fresh.png");
    harness->PressScreen({900, 1000});
    // Drags from x 900 to 500 in steps of 20 and never releases, since a release would let the
    // strip settle before the picture.
    for (int i = 1; i <= 20; ++i)
        harness->DragScreen({900 - 20.0f * static_cast<float>(i), 1000});
    Shot("home_drag.png");
}

TEST_F(HomeScreens, DISABLED_NewThemeWithItsDiamonds) {
    record().currentStageNum = record().maxClearStageNum = "30";
    progress().clearState = PlayerDataController::GameClearState::Clear;
    Load();
    // A fixed 0.3 seconds, not Settle(), picks the moment of the new theme's display that is
    // pictured.
    harness->Advance(0.3);
    Shot("home_new_theme.png");
}

}  // namespace
}  // namespace ks
