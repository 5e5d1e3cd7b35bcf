// The stage page: the progress step after a battle, the reward units it shows, the start
// of a battle and the developer key.

#include <gtest/gtest.h>

#include "HomeFixture.h"
#include "core/SceneChanger.h"
#include "home/StageChoice.h"
#include "platform/Log.h"

namespace ks {
namespace {

using ClearState = PlayerDataController::GameClearState;

class StagePageTest : public test::HomeTest {
protected:
    // Reads the plaque as drawn on the page, so a test sees whether the page was refreshed and not
    // just whether the record changed.
    std::string StageText() { return TextOf(std::string(PLAY_PAGE) + "/StagePlaque/StageText"); }
};

// A place in the game as the record stores it: the theme as one digit and the stage as two, both
// as text. The leading zero matters, because the values are compared as strings and joined into
// the stage key.
struct Progress {
    const char* curTheme;
    const char* curStage;
    const char* maxTheme;
    const char* maxStage;
};

// One row of the progress table: the record and battle result before the step, and what they must
// be after it. The current pair is the stage being played, the max pair the furthest one reached.
struct AdvanceCase {
    const char* name;
    Progress before;
    ClearState state;
    Progress after;
    ClearState stateAfter;
    // Expected from openedTheme(); a value other than 0 also means that the story object must have
    // become active.
    int storyChapter;  // 0: none
    int diamonds;
};

// The base already derives from ::testing::Test, so the parameter comes in through
// WithParamInterface; TestWithParam would add a second Test base.
class StageAllClear : public StagePageTest, public ::testing::WithParamInterface<AdvanceCase> {};

TEST_P(StageAllClear, MovesTheRecordOnAfterAWin) {
    const AdvanceCase& c = GetParam();
    // The scene is loaded before the record is filled in. The page runs this same step when it
    // starts, so a win set earlier would already be used up before the call under test.
    Load();
    record().currentThemeNum = c.before.curTheme;
    record().currentStageNum = c.before.curStage;
    record().maxClearThemeNum = c.before.maxTheme;
    record().maxClearStageNum = c.before.maxStage;
    // Starting from 5 shows that diamonds are added to the balance and not written over it: a
    // grant of 2 gives 7, while the mission total counts just the 2.
    record().diamondCash = 5;
    progress().clearState = c.state;
    // The story has to be hidden at this point, or the check after the step could not tell whether
    // the step opened it.
    ASSERT_FALSE(home->storyController->activeSelf());

    page->CheckStageAllClear();

    EXPECT_EQ(record().currentThemeNum, c.after.curTheme);
    EXPECT_EQ(record().currentStageNum, c.after.curStage);
    EXPECT_EQ(record().maxClearThemeNum, c.after.maxTheme);
    EXPECT_EQ(record().maxClearStageNum, c.after.maxStage);
    EXPECT_EQ(progress().clearState, c.stateAfter);
    EXPECT_EQ(page->openedTheme(), c.storyChapter);
    EXPECT_EQ(home->storyController->activeSelf(), c.storyChapter != 0);
    EXPECT_EQ(record().diamondCash, 5 + c.diamonds);
    EXPECT_EQ(record().totalMissionDiaCash, c.diamonds);
    if (c.state == ClearState::Clear) {
        EXPECT_EQ(StageText(), "STAGE" + std::string(c.after.curStage));
        // The stage key is "4", then the theme, then the two-digit stage, so theme 1 and stage 02
        // give "4102".
        EXPECT_EQ(page->stageNum, std::string("4") + c.after.curTheme + c.after.curStage);
    }
    EXPECT_EQ(store->saves, 0) << "the step itself saves nothing";
}

INSTANTIATE_TEST_SUITE_P(Table, StageAllClear,
                         ::testing::Values(AdvanceCase{"Fresh",
                                                       {"1", "01", "1", "01"},
                                                       ClearState::Wait,
                                                       {"1", "01", "1", "01"},
                                                       ClearState::Wait,
                                                       0,
                                                       0},
                                           AdvanceCase{"FirstWin",
                                                       {"1", "01", "1", "01"},
                                                       ClearState::Clear,
                                                       {"1", "02", "1", "02"},
                                                       ClearState::Wait,
                                                       0,
                                                       0},
                                           AdvanceCase{"TenthStageAtTheFrontier",
                                                       {"2", "10", "2", "10"},
                                                       ClearState::Clear,
                                                       {"2", "11", "2", "11"},
                                                       ClearState::Wait,
                                                       0,
                                                       1},
                                           AdvanceCase{"TwentiethStageAtTheFrontier",
                                                       {"4", "20", "4", "20"},
                                                       ClearState::Clear,
                                                       {"4", "21", "4", "21"},
                                                       ClearState::Wait,
                                                       0,
                                                       1},
                                           AdvanceCase{"LastStageOfThemeOne",
                                                       {"1", "30", "1", "30"},
                                                       ClearState::Clear,
                                                       {"1", "01", "2", "01"},
                                                       ClearState::Wait,
                                                       2,
                                                       2},
                                           AdvanceCase{"LastStageOfThemeFive",
                                                       {"5", "30", "5", "30"},
                                                       ClearState::Clear,
                                                       {"5", "01", "6", "01"},
                                                       ClearState::Wait,
                                                       0,
                                                       2},
                                           AdvanceCase{"ReplayBehindTheFrontier",
                                                       {"1", "07", "1", "12"},
                                                       ClearState::Clear,
                                                       {"1", "08", "1", "12"},
                                                       ClearState::Wait,
                                                       0,
                                                       0},
                                           AdvanceCase{"ReplayedTenthGrantsNothing",
                                                       {"1", "10", "1", "12"},
                                                       ClearState::Clear,
                                                       {"1", "11", "1", "12"},
                                                       ClearState::Wait,
                                                       0,
                                                       0},
                                           AdvanceCase{"ReplayedLastStage",
                                                       {"1", "30", "2", "05"},
                                                       ClearState::Clear,
                                                       {"1", "03", "2", "05"},
                                                       ClearState::Wait,
                                                       0,
                                                       0},
                                           AdvanceCase{"Loss",
                                                       {"1", "04", "1", "04"},
                                                       ClearState::Fail,
                                                       {"1", "04", "1", "04"},
                                                       ClearState::Fail,
                                                       0,
                                                       0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(StagePageTest, FreshRecordShowsStageOneAndStartLoadsItsBattle) {
    Load();
    EXPECT_EQ(StageText(), "STAGE01");
    EXPECT_EQ(page->stageNum, "4101");
    Tap(std::string(PLAY_PAGE) + "/StartButton");
    EXPECT_EQ(SceneChanger::Instance().nextScene, SceneIndex::GameScene);
    EXPECT_FALSE(SceneChanger::Instance().isGCCall);
    // Index 3 is the Loading entry of the fixture's build list. The battle itself is not entered
    // here: it remains the scene changer's next scene.
    harness->Step(engine().loadFrames + 1);
    EXPECT_EQ(engine().activeScene()->buildIndex(), 3) << "through the loading scene";
    EXPECT_EQ(store->saves, 1);
    EXPECT_EQ(record().currentThemeNum, "1");
    EXPECT_EQ(record().currentStageNum, "01");
}

TEST_F(StagePageTest, StartDoesNothingForAStageWithoutARecord) {
    // With theme 1 this makes the key "4131", past stage 30, where the progress table rolls over
    // to the next theme. It is set before Load so that the page starts on it.
    record().currentStageNum = "31";
    Load();
    // The handler is called directly, with no pointer event, so the check concerns the handler and
    // not whether the tap reached the button.
    page->OnTouchGameStartButton(nullptr);
    EXPECT_EQ(SceneChanger::Instance().nextScene, SceneIndex::None);
    EXPECT_EQ(store->saves, 0);
}

TEST_F(StagePageTest, SceneStartAfterAWinShowsTheNextStage) {
    // Set before Load, so the page's own start applies the win. The state goes back to Wait, which
    // keeps a later start from counting the same win again.
    progress().clearState = ClearState::Clear;
    Load();
    EXPECT_EQ(StageText(), "STAGE02");
    EXPECT_EQ(progress().clearState, ClearState::Wait);
}

TEST_F(StagePageTest, NewThemeOpensWithItsStoryAndWaitsAtItsFirstStage) {
    record().currentStageNum = record().maxClearStageNum = "30";
    progress().clearState = ClearState::Clear;
    Load();
    EXPECT_TRUE(home->storyController->activeSelf()) << "chapter 2 plays";
    EXPECT_EQ(record().maxClearThemeNum, "2");
    EXPECT_EQ(record().maxClearStageNum, "01");
    EXPECT_EQ(record().currentThemeNum, "2");
    EXPECT_EQ(record().currentStageNum, "01");
    EXPECT_EQ(StageText(), "STAGE01");
    EXPECT_EQ(home->ThemeNum(), "2") << "the kitchen cooks the new theme's recipes";
    // The milestone's diamonds show on the money bar once the chapter hands the interface
    // back.
    home->EndStory();
    harness->Step();
    EXPECT_EQ(TextOf(std::string(BAR) + "/Diamond/Amount"), "2");
    EXPECT_TRUE(Shown(std::string(BAR) + "/DiamondGrant"));
    EXPECT_EQ(TextOf(std::string(BAR) + "/DiamondGrant/Amount"), "+2");
    harness->Advance(2);
    EXPECT_FALSE(Shown(std::string(BAR) + "/DiamondGrant"));
    // No stage of the new theme shows as won before it is; winning its first two stages
    // grants no second theme's diamonds.
    auto looks = [&] {
        std::string s;
        for (int stage = 1; stage <= StageChoice::STAGE_BUTTONS; ++stage)
            s += "OCL"[static_cast<int>(page->stageChoice->LookOf(stage))];
        return s;
    };
    EXPECT_EQ(looks(), "O" + std::string(29, 'L'));
    harness->PressKey("A");  // stage 01 won
    harness->PressKey("A");  // stage 02 won
    EXPECT_EQ(looks(), "CCO" + std::string(27, 'L'));
    EXPECT_EQ(record().maxClearStageNum, "03");
    EXPECT_EQ(record().diamondCash, 2);
}

TEST_F(StagePageTest, DeveloperKeyPlaysTheWinStep) {
    Load();
    // No battle result was set before the key press, so the key has to bring about the win itself.
    // The stage moves from 01 to 02 and the state ends at Wait, as after a real win.
    harness->PressKey("A");
    EXPECT_EQ(StageText(), "STAGE02");
    EXPECT_EQ(record().maxClearStageNum, "02");
    EXPECT_EQ(progress().clearState, ClearState::Wait);
}

// --- the reward units ---

TEST_F(StagePageTest, EveryShippedStageHasThreeRewardUnitsWithPictures) {
    // No scene is loaded: the rewards and pictures come from static functions over the content
    // that SetUp created.
    int stages = 0;
    for (const auto& [key, stage] : content().stageDataList) {
        const std::vector<std::string> rewards = GameStartPage::GetStageClearRewards(stage);
        EXPECT_GE(rewards.size(), 3u) << key;
        for (const std::string& unit : rewards)
            EXPECT_TRUE(GameStartPage::GetSprite(unit)) << key << " " << unit;
        ++stages;
    }
    // Comparing the count with the full number of stages also keeps an empty or shortened list
    // from passing, since the loop would then check little or nothing.
    EXPECT_EQ(stages, GameStartPage::THEME_COUNT * GameStartPage::STAGES_PER_THEME);
}

struct RewardCase {
    int powers[3];  // of the units 102, 104 and 106
    // The expected units for pictures 0, 1 and 2, in that order, with the strongest last.
    const char* shown[3];
};

class RewardUnits : public StagePageTest, public ::testing::WithParamInterface<RewardCase> {
protected:
    // Adds a made-up stage to the content after the base SetUp has created it and before the test
    // loads the scene, so the page starts on that stage.
    void SetUp() override {
        StagePageTest::SetUp();
        // Odd numbers and repeats are not rewards: the stage rewards 102, 104, 106 in order.
        const RewardCase& c = GetParam();
        const char* names[] = {"Tomato", "Carrot", "Lettuce"};
        for (int i = 0; i < 3; ++i) {
            // This is a copy, so the shipped unit 2102 stays as it was. The three test units
            // differ in name and combat power alone, and are stored under 102, 104 and 106.
            UnitData u = content().unitDataList.at("2102");
            u.name = names[i];
            u.combatPower = c.powers[i];
            content().unitDataList[std::to_string(102 + 2 * i)] = u;
        }
        // The second field lists a wave's units. The first wave yields 102, as 101 is odd; the
        // second adds 104, as 102 is a repeat and 103 is odd; the third adds 106, as 104 is a
        // repeat.
        content().waveDataList["419901"] = WaveData("419901", "101|102", "1|1", "0|0");
        content().waveDataList["419902"] = WaveData("419902", "102|104|103", "1|1|1", "0|0|0");
        content().waveDataList["419903"] = WaveData("419903", "106|104", "1|1", "0|0");
        content().stageDataList["4199"] =
            StageData{"4199", "", "1", 0, "419901|419902|419903", "1", "3101", "1"};
        // Theme 1 and stage 99 make the key "4199", the stage added just above.
        record().currentStageNum = "99";
    }
};

TEST_P(RewardUnits, StrongestGoesToTheThirdPicture) {
    Load();
    // The reward list keeps the order in which the waves bring the units; sorting by strength
    // shows up in the pictures alone, which are checked next.
    EXPECT_EQ(GameStartPage::GetStageClearRewards(content().stageDataList.at("4199")),
              (std::vector<std::string>{"102", "104", "106"}));
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(page->mainUnits[static_cast<size_t>(i)]->sprite,
                  GameStartPage::GetSprite(GetParam().shown[i]))
            << "picture " << i;
}

// The units are placed by rising power, and equal ones keep their reward order. Powers 9, 5, 5
// move 102 to the end and give 104, 106, 102. With 5, 9, 9 the tie leaves 106 third, and with
// three equal powers nothing moves.
INSTANTIATE_TEST_SUITE_P(Powers, RewardUnits,
                         ::testing::Values(RewardCase{{5, 9, 9}, {"102", "104", "106"}},
                                           RewardCase{{5, 9, 5}, {"102", "106", "104"}},
                                           RewardCase{{9, 5, 5}, {"104", "106", "102"}},
                                           RewardCase{{7, 7, 7}, {"102", "104", "106"}}),
                         [](const auto& info) {
                             // Powers 5, 9, 9 give the name "Powers599". The names must differ
                             // between rows, which the single digits used here ensure.
                             const int* p = info.param.powers;
                             return "Powers" + std::to_string(p[0]) + std::to_string(p[1]) +
                                    std::to_string(p[2]);
                         });

}  // namespace
}  // namespace ks
