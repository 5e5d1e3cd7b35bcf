// The towers in a real battle, driven through the taps a player makes.

#include "TowerBattleFixture.h"

namespace ks::test {
namespace {

TEST_F(TowerBattleTest, TapSlotBuildConfirmAndTheTowerFiresAndKills) {
    WaitForStart();
    TowerZone* zone = ZoneByThePath();
    ASSERT_TRUE(zone);
    // The first stage teaches knife and sauce towers: ten of each, none of the others.
    EXPECT_EQ(materials().stock.remainMatarialList, (std::array<int32_t, 4>{0, 10, 0, 10}));

    Tower* tower = Build(zone, 3);  // the paring knife
    ASSERT_TRUE(tower);
    EXPECT_EQ(tower->status.number, "1001");
    EXPECT_TRUE(zone->used);
    EXPECT_EQ(materials().stock.remainMatarialList[3], 10 - tower->status.cost);
    EXPECT_FALSE(support().requestPanel->gameObject()->activeSelf());
    EXPECT_TRUE(controller->controllableForTower);

    ASSERT_TRUE(StepUntil([&] { return scene->totalKill > 0; }, 90)) << "no kill";
    EXPECT_GT(scene->silver(), 0);
}

struct BuffedBoardCase {
    int knife;
    const char* power;  // the paring knife hits for 12 and attacks 1.2 times a second
    const char* speed;
};

class BuildBoardBuff : public TowerBattleTest,
                       public ::testing::WithParamInterface<BuffedBoardCase> {};

TEST_P(BuildBoardBuff, ShowsTheTowerWithItsKitchenToolsBuff) {
    SetToolLevels(GetParam().knife, 0, 0, 0);
    WaitForStart();
    TapWorld(ZoneByThePath()->transform().position());
    ASSERT_TRUE(StepUntil([&] { return support().createPanel->buttonBase->activeSelf(); }, 2));
    TapWidget(CreateButton(3));
    RequestBoard* board = support().requestPanel->createPanel.Get();
    ASSERT_TRUE(board && board->gameObject()->activeSelf());
    EXPECT_EQ(board->powerText->text, GetParam().power);
    EXPECT_EQ(board->speedText->text, GetParam().speed);
}

INSTANTIATE_TEST_SUITE_P(
    KnifeLevels, BuildBoardBuff,
    ::testing::Values(BuffedBoardCase{0, "12", "1.2"}, BuffedBoardCase{1, "12", "1.2"},
                      BuffedBoardCase{2, "13.2", "1.2"}, BuffedBoardCase{10, "16.8", "1.3"}),
    [](const auto& info) { return "Knife" + std::to_string(info.param.knife); });

TEST_F(TowerBattleTest, LockedAndShortButtonsDoNothing) {
    WaitForStart();
    TowerZone* zone = ZoneByThePath();
    TapWorld(zone->transform().position());
    ASSERT_TRUE(StepUntil([&] { return support().createPanel->buttonBase->activeSelf(); }, 2));
    // Spicy towers need materials this stage does not start with.
    BuildButton* spicy = support().createPanel->buildButtons[0].Get();
    EXPECT_EQ(spicy->lockState, BuildButton::LockState::MaterialLocked);
    TapWidget(spicy->gameObject());
    EXPECT_FALSE(support().requestPanel->gameObject()->activeSelf());
    EXPECT_TRUE(support().createPanel->gameObject()->activeSelf());
    EXPECT_TRUE(controller->towers().empty());
}

TEST_F(TowerBattleTest, LevelUpUpgradeSellAndRebuildOnOneZone) {
    SetToolLevels(5, 0, 0, 0);
    WaitForStart();
    TowerZone* zone = ZoneByThePath();
    Tower* tower = Build(zone, 3);
    ASSERT_TRUE(tower);
    Vec3 at = tower->transform().position();

    UpgradeBoard* board = OpenUpgrade(tower);
    ASSERT_EQ(board, support().upgradePanel->levelUp3Board.Get());
    TapWidget(board->buttonA->gameObject());
    Confirm();
    EXPECT_TRUE(tower->isElite);
    EXPECT_FLOAT_EQ(tower->totalPower, 2 * tower->status.attackPower);
    EXPECT_EQ(materials().stock.remainMatarialList[3], 10 - 3 - 2);

    board = OpenUpgrade(tower);
    ASSERT_EQ(board, support().upgradePanel->upgrade4Board.Get());
    // Both branches of the paring knife, with the knife at level 5: the chef's knife
    // (level 3) is open, the cleaver (level 5) too.
    EXPECT_EQ(board->buttonA->lockState, BuildButton::LockState::Unlocked);
    EXPECT_EQ(board->sellButton->costText->text, std::to_string(tower->status.refund));
    TapWidget(board->buttonA->gameObject());
    Confirm();
    Tower* upgraded = zone->_tower.Get();
    ASSERT_TRUE(upgraded);
    EXPECT_EQ(upgraded->status.number, "1002");
    EXPECT_FALSE(upgraded->isElite);
    EXPECT_EQ(upgraded->transform().position(), at);
    EXPECT_EQ(controller->towers().size(), 1u);
    EXPECT_EQ(materials().stock.remainMatarialList[3], 10 - 3 - 2 - 4);

    int silver = scene->silver();
    board = OpenUpgrade(upgraded);
    TapWidget(board->sellButton->gameObject());
    Confirm();
    EXPECT_EQ(scene->silver(), silver + upgraded->status.refund);
    EXPECT_FALSE(zone->used);
    EXPECT_TRUE(controller->towers().empty());

    // The same slot takes a new tower at once.
    Tower* again = Build(zone, 1);  // a sauce tower
    ASSERT_TRUE(again);
    EXPECT_EQ(again->status.type, "C");
}

TEST_F(TowerBattleTest, DragThatScrollsClosesThePanelAndASmallOneDoesNot) {
    WaitForStart();
    TowerZone* zone = ZoneByThePath();
    Vec2 p = ScreenOf(zone->transform().position());
    harness->TapScreen(p);
    ASSERT_TRUE(support().createPanel->gameObject()->activeSelf());
    float rigY = Camera::main()->transform().position().y;

    // A finger that wanders a few pixels a frame stays a tap.
    Vec2 q = {80, 900};
    harness->PressScreen(q);
    for (int i = 1; i <= 5; ++i)
        harness->DragScreen(q + Vec2{0, 6.0f * static_cast<float>(i)});
    harness->ReleaseScreen(q + Vec2{0, 30});
    EXPECT_TRUE(support().createPanel->gameObject()->activeSelf());
    EXPECT_FLOAT_EQ(Camera::main()->transform().position().y, rigY);

    // A fast upward drag scrolls the map and shuts the panel.
    harness->PressScreen(q);
    for (int i = 1; i <= 5; ++i)
        harness->DragScreen(q + Vec2{0, 40.0f * static_cast<float>(i)});
    harness->ReleaseScreen(q + Vec2{0, 200});
    EXPECT_FALSE(support().createPanel->gameObject()->activeSelf());
    EXPECT_LT(Camera::main()->transform().position().y, rigY);
    EXPECT_FALSE(zone->_clicked);
    EXPECT_TRUE(controller->controllableForTower);
}

TEST_F(TowerBattleTest, TapsIgnoredUnderThePowerPauseAndTakenUnderTheOrdinaryOne) {
    WaitForStart();
    TowerZone* zone = ZoneByThePath();
    TimeController::Instance().SetPowerPause(true);
    TapWorld(zone->transform().position());
    EXPECT_FALSE(support().createPanel->gameObject()->activeSelf());
    TimeController::Instance().SetPowerPause(false);

    TimeController::Instance().SetPause(true);
    Tower* tower = Build(zone, 3);
    ASSERT_TRUE(tower);
    EXPECT_TRUE(zone->used);
    TimeController::Instance().SetPause(false);
}

}  // namespace
}  // namespace ks::test
