// The theme and stage choice of the stage page, as a player taps it.

#include <gtest/gtest.h>

#include "HomeFixture.h"
#include "home/StageChoice.h"

namespace ks {
namespace {

using Look = StageChoice::StageLook;

// Reached() must run before Load(), which builds the page from the record. Taps then change the
// record's current theme and stage, and Current() reads them back as "theme-stage", such as
// "3-05".
class StageChoiceTest : public test::HomeTest {
protected:
    /// A record that has opened theme 3 and reached its stage 12.
    void Reached(const char* maxTheme, const char* maxStage) {
        record().maxClearThemeNum = maxTheme;
        // Stages are kept as two-digit text, so a stage below ten is passed as "03"; the battle's
        // number is joined from these strings.
        record().maxClearStageNum = maxStage;
        // The furthest theme may be 6, meaning that the fifth is finished, but the current theme
        // must have stages: "6" gives 5 here.
        record().currentThemeNum = std::to_string(std::min(std::stoi(maxTheme), 5));
        record().currentStageNum = maxStage;
    }
    // Widget names carry no leading zero: stage 5 is the widget Stage5 but "05" in the record.
    void TapStage(int stage) {
        Tap(std::string(PLAY_PAGE) + "/StageBoard/Stage" + std::to_string(stage));
    }
    void TapArrow(const char* arrow) { Tap(std::string(PLAY_PAGE) + "/" + arrow); }
    StageChoice* choice() { return page->stageChoice.Get(); }
    std::string Current() { return *record().currentThemeNum + "-" + *record().currentStageNum; }
    std::string StageText() { return TextOf(std::string(PLAY_PAGE) + "/StagePlaque/StageText"); }
};

// Below the furthest theme every stage is reached and won. In the furthest one, stages up to
// maxStage are reached but only those before it are won: with 3/12, stage 11 is won, 12 is open
// and 13 is locked. Stage 0 and theme 6 are never reached.
TEST(StageReach, OpensEarlierThemesWholeAndTheFurthestUpToItsStage) {
    const struct {
        int maxTheme, maxStage, theme, stage;
        bool reached, won;
    } cases[] = {
        {1, 1, 1, 1, true, false},    {1, 1, 1, 2, false, false},  {1, 1, 2, 1, false, false},
        {3, 12, 1, 30, true, true},   {3, 12, 3, 11, true, true},  {3, 12, 3, 12, true, false},
        {3, 12, 3, 13, false, false}, {3, 12, 4, 1, false, false}, {3, 12, 3, 0, false, false},
        {6, 3, 5, 30, true, true},    {6, 3, 6, 1, false, false},  {2, 3, 2, 1, true, true},
    };
    for (const auto& c : cases) {
        const StageReach reach{c.maxTheme, c.maxStage};
        EXPECT_EQ(reach.IsStageReached(c.theme, c.stage), c.reached)
            << c.maxTheme << "/" << c.maxStage << " " << c.theme << "-" << c.stage;
        EXPECT_EQ(reach.IsStageWon(c.theme, c.stage), c.won)
            << c.maxTheme << "/" << c.maxStage << " " << c.theme << "-" << c.stage;
    }
    EXPECT_EQ((StageReach{6, 3}.LastOpenTheme()), 5) << "no theme after the fifth has stages";
}

TEST_F(StageChoiceTest, RecordWrittenByTheToolShowsItsStageThemeAndMoney) {
    Reached("3", "12");
    record().goldCash = 1234;
    Load();
    harness->Step();
    EXPECT_EQ(StageText(), "STAGE12");
    // The expected name is looked up by key, so the check holds in whichever language is active.
    EXPECT_EQ(TextOf(std::string(PLAY_PAGE) + "/ThemeRibbon/ThemeName"),
              LocalizeController::Instance().GetText("H013"));
    EXPECT_EQ(TextOf(std::string(BAR) + "/Gold/Amount"), "1234");
    EXPECT_TRUE(choice()->previousTheme->interactable);
    EXPECT_FALSE(choice()->nextTheme->interactable);
    EXPECT_EQ(choice()->LookOf(11), Look::Clear);
    EXPECT_EQ(choice()->LookOf(12), Look::Open);
    EXPECT_EQ(choice()->LookOf(13), Look::Lock);
    EXPECT_FALSE(Shown(std::string(PLAY_PAGE) + "/StageBoard/Stage13/Number"));
}

// The steps build on each other: each tap starts from the theme and stage the previous one left,
// so their order matters.
TEST_F(StageChoiceTest, PlayerPicksAnyReachedStageOfAnyOpenTheme) {
    Reached("3", "12");
    Load();
    TapStage(5);
    EXPECT_EQ(Current(), "3-05");
    EXPECT_EQ(StageText(), "STAGE05");
    // The page's number is "4", the theme and the two-digit stage: "4" + "3" + "05".
    EXPECT_EQ(page->stageNum, "4305");
    TapStage(13);  // locked
    EXPECT_EQ(Current(), "3-05");
    TapArrow("PreviousTheme");  // stage 5 is reached there too
    EXPECT_EQ(Current(), "2-05");
    EXPECT_EQ(home->ThemeNum(), "2");
    EXPECT_EQ(choice()->LookOf(30), Look::Clear);
    TapStage(30);
    EXPECT_EQ(Current(), "2-30");
    TapArrow("NextTheme");  // stage 30 is not reached in theme 3: its furthest stage
    EXPECT_EQ(Current(), "3-12");
    TapArrow("NextTheme");  // theme 4 is not open
    EXPECT_EQ(Current(), "3-12");
    EXPECT_EQ(store->saves, 0) << "a choice is saved with the next battle's start";
}

TEST_F(StageChoiceTest, ThemeFiveStaysTheLastAfterItsLastStage) {
    Reached("6", "03");
    Load();
    EXPECT_EQ(Current(), "5-03");
    EXPECT_FALSE(choice()->nextTheme->interactable);
    // Theme 5 lies below the furthest theme 6, so all its stages count as won, even those past the
    // record's stage 03.
    EXPECT_EQ(choice()->LookOf(30), Look::Clear);
    TapStage(30);
    EXPECT_EQ(Current(), "5-30");
}

TEST_F(StageChoiceTest, ChosenStageIsTheOneTheBattleLoads) {
    Reached("2", "07");
    Load();
    TapArrow("PreviousTheme");
    // Stage 21 is locked in theme 2, where only 7 is reached, but open in theme 1, so this choice
    // depends on the arrow tapped before it.
    TapStage(21);
    Tap(std::string(PLAY_PAGE) + "/StartButton");
    // The battle builds "4" + theme + stage.
    EXPECT_EQ("4" + progress().CurrentThemeNum() + progress().CurrentStageNum(), "4121");
    EXPECT_EQ(store->saves, 1);
}

TEST_F(StageChoiceTest, DragEndingOnAStageIsNotAChoice) {
    Reached("3", "12");
    Load();
    // Stage 3 is already reached, so a plain tap would select it; an unchanged "3-12" shows that
    // the drag cancelled the click.
    const Vec2 at = Centre(std::string(PLAY_PAGE) + "/StageBoard/Stage3");
    harness->PressScreen(at);
    // The finger and the strip move together, so the finger stays over the button.
    for (int i = 1; i <= 6; ++i)
        harness->DragScreen({at.x + 20.0f * static_cast<float>(i), at.y});
    harness->ReleaseScreen({at.x + 120, at.y});
    EXPECT_EQ(Current(), "3-12");
}

}  // namespace
}  // namespace ks
