#include <gtest/gtest.h>

#include <cmath>

#include "TowerBattleFixture.h"
#include "core/TimeController.h"
#include "towers/FieldView.h"
#include "towers/FirstBattleGuide.h"

namespace ks::test {
namespace {

using Step = FirstBattleGuide::Step;

class FirstBattleGuideTest : public TowerBattleTest {
protected:
    FirstBattleGuide* Guide() { return engine().FindObjectOfType<FirstBattleGuide>(); }
    bool At(Step s) { return Guide() && Guide()->step() == s; }
    bool Reach(Step s, double seconds = 2) {
        return StepUntil([&] { return At(s); }, seconds);
    }
    /// The pointer stands over the target: same column, and above it.
    void ExpectPointerOver(Vec2 target) {
        Vec2 p = ScreenOf(Guide()->pointer->gameObject());
        EXPECT_NEAR(p.x, target.x, 2);
        EXPECT_GT(p.y, target.y);
        EXPECT_LT(p.y, target.y + 200);
    }
    /// The next battle, as the game loads it.
    void NextBattle() {
        engine().SetBuildList({{"Game", "Scenes/Game", [](Engine& e) { BuildTowerBattle(e); }}});
        engine().LoadScene(0);
        harness->Step(2);
        controller = engine().FindObjectOfType<TowerController>();
        scene = engine().FindObjectOfType<GameScene>();
        ASSERT_TRUE(controller && scene);
    }
    void TapSlotAndWait(TowerZone* zone) {
        TapWorld(zone->transform().position());
        ASSERT_TRUE(StepUntil([&] { return support().createPanel->buttonBase->activeSelf(); }, 2));
    }
};

TEST_F(FirstBattleGuideTest, AFreshRecordIsLedThroughTheFirstBuildByTapsAloneAndOnlyOnce) {
    ASSERT_TRUE(Guide());
    EXPECT_FALSE(Guide()->bubble->activeSelf()) << "nothing but the countdown at first";
    WaitForStart();
    ASSERT_TRUE(Reach(Step::Slot));
    TowerZone* slot = Guide()->slot();
    ASSERT_TRUE(slot && !slot->used);
    // Next to the path, and on the screen.
    float nearest = 1e9f;
    std::vector<Vec3> path = PathPoints(*scene);
    for (size_t i = 0; i + 1 < path.size(); ++i)
        for (int k = 0; k <= 20; ++k) {
            Vec3 p = path[i] + (path[i + 1] - path[i]) * (static_cast<float>(k) / 20);
            Vec3 q = slot->transform().position();
            nearest = std::min(nearest, std::hypot(p.x - q.x, p.y - q.y));
        }
    EXPECT_LT(nearest, 1.7f);
    ExpectPointerOver(ScreenOf(slot->transform().position()));

    TapSlotAndWait(slot);
    ASSERT_TRUE(At(Step::Tower));
    GameObject* knife = CreateButton(3);
    ASSERT_EQ(materials().creatableTowerList[3], FirstBattleGuide::FIRST_TOWER);
    harness->Step();
    ExpectPointerOver(ScreenOf(knife));
    TapWidget(knife);
    harness->Step();
    ASSERT_TRUE(At(Step::Confirm));
    ExpectPointerOver(ScreenOf(support().requestPanel->gameObject()->Find("Board/Yes")));
    Confirm();
    harness->Step();
    ASSERT_TRUE(slot->_tower);
    EXPECT_EQ(slot->_tower->status.number, FirstBattleGuide::FIRST_TOWER);
    EXPECT_TRUE(At(Step::Counters));
    ASSERT_TRUE(Reach(Step::Buy, FirstBattleGuide::NOTE_SECONDS + 0.1));
    ASSERT_TRUE(Reach(Step::Drag, FirstBattleGuide::NOTE_SECONDS + 0.1));
    // The guide leaves with its last step.
    ASSERT_TRUE(StepUntil([&] { return !Guide(); }, 2 * FirstBattleGuide::NOTE_SECONDS + 0.1));
    // It pointed and spoke; the battle's clock and speed are the player's.
    EXPECT_FALSE(TimeController::Instance().Pause());
    EXPECT_EQ(TimeController::Instance().speed, 1);

    NextBattle();
    EXPECT_FALSE(Guide()) << "the record now holds a built tower";
}

TEST_F(FirstBattleGuideTest, BackingOutOfAPanelPointsAtTheSlotAgain) {
    WaitForStart();
    ASSERT_TRUE(Reach(Step::Slot));
    TapSlotAndWait(Guide()->slot());
    TapWidget(support().createPanel->gameObject()->Find("Frame/ButtonBase/Cancel"));
    harness->Step();
    EXPECT_TRUE(At(Step::Slot));

    TapSlotAndWait(Guide()->slot());
    TapWidget(CreateButton(3));
    harness->Step();
    ASSERT_TRUE(At(Step::Confirm));
    TapWidget(support().requestPanel->gameObject()->Find("Board/No"));
    harness->Step();
    EXPECT_TRUE(At(Step::Slot));
}

TEST_F(FirstBattleGuideTest, SkipEndsTheBuildStepsThenTheDragHint) {
    WaitForStart();
    ASSERT_TRUE(Reach(Step::Slot));
    GameObject* skip = Guide()->bubble->Find("Skip");
    TapWidget(skip);
    harness->Step();
    EXPECT_TRUE(At(Step::Drag));
    TapWidget(skip);
    harness->Step();
    EXPECT_FALSE(Guide());
    EXPECT_TRUE(controller->towers().empty());
}

// Records that are past their first battle see no guide at all.
struct PastFirst {
    const char* name;
    std::function<void(PlayerData&)> make;
    friend void PrintTo(const PastFirst& p, std::ostream* os) { *os << p.name; }
};

class NoGuideTest : public FirstBattleGuideTest, public ::testing::WithParamInterface<PastFirst> {
protected:
    void BeforeScene() override { GetParam().make(record()); }
};

TEST_P(NoGuideTest, SeesNone) {
    EXPECT_FALSE(Guide());
    WaitForStart();
    harness->Step(60);
    EXPECT_FALSE(Guide());
}

INSTANTIATE_TEST_SUITE_P(
    Records, NoGuideTest,
    ::testing::Values(PastFirst{"WonAStage", [](PlayerData& r) { r.maxClearStageNum = "02"; }},
                      PastFirst{"WonATheme", [](PlayerData& r) { r.maxClearThemeNum = "2"; }},
                      PastFirst{"BuiltATower", [](PlayerData& r) { r.totalTowerBuildCount = 1; }}),
    [](const ::testing::TestParamInfo<PastFirst>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace ks::test
