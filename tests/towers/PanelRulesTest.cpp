/*
 * Checks the decisions behind the build and upgrade panels without opening any: where a panel sits
 * and how it grows, which upgrade board a tower gets, whether a tool level unlocks it, and how
 * prices, numbers and attack icons are shown. Each rule is a function of its arguments alone, so
 * the cases are tables of input and expected output.
 */
#include <gtest/gtest.h>

#include "towers/PanelRules.h"

namespace ks {
namespace {

TEST(PanelRules, EdgeColumnsOpenTowardTheMiddle) {
    // The pivot is the side that stays put while the width grows: x = 0 in column 0 lets the panel
    // spread right, x = 1 in column 6 lets it spread left.
    EXPECT_EQ(PanelRules::PanelPivot(0), (Vec2{0, 0.5f}));
    EXPECT_EQ(PanelRules::PanelPivot(6), (Vec2{1, 0.5f}));
    EXPECT_FLOAT_EQ(PanelRules::PanelPivot(3).x, 0.5f);
    EXPECT_FLOAT_EQ(PanelRules::PanelVerticalShift(2, 2), -1.543f);
    // A first argument equal to or below the second shifts the panel down; a greater one shifts it
    // up by the same amount.
    EXPECT_FLOAT_EQ(PanelRules::PanelVerticalShift(1, 2), -1.543f);
    EXPECT_FLOAT_EQ(PanelRules::PanelVerticalShift(3, 2), 1.543f);
}

TEST(PanelRules, OpeningGrowsByPowerTimeAndStopsAtTheBoardWidth) {
    // The width grows by 1500 a second, so 0.1 s adds 150. From 300 that would be 450, which is
    // cut to the 410 asked for.
    EXPECT_FLOAT_EQ(PanelRules::OpenStep(0, 410, 0.1f), 150);
    EXPECT_FLOAT_EQ(PanelRules::OpenStep(300, 410, 0.1f), 410);
    // Under the power pause the step is zero and the panel stands still.
    EXPECT_FLOAT_EQ(PanelRules::OpenStep(120, 410, 0), 120);
    EXPECT_FLOAT_EQ(PanelRules::UpgradePanelWidth(PanelRules::LevelUp), 260);
    EXPECT_FLOAT_EQ(PanelRules::UpgradePanelWidth(PanelRules::Upgrade1), 260);
    EXPECT_FLOAT_EQ(PanelRules::UpgradePanelWidth(PanelRules::Upgrade2), 330);
    EXPECT_FLOAT_EQ(PanelRules::UpgradePanelWidth(PanelRules::LastTree), 170);
    EXPECT_FLOAT_EQ(PanelRules::UpgradePanelWidth(0), 170);
}

TEST(PanelRules, UpgradeBoardByEliteStatusAndTree) {
    using V = std::vector<std::string>;
    struct Case {
        bool elite;
        V upgradeTo;
        PanelRules::Board board;
        V branches;
    } cases[] = {
        {false, {"1002", "1003"}, PanelRules::LevelUp, {}},
        {true, {"1002", "1003"}, PanelRules::Upgrade2, {"1002", "1003"}},
        {true, {"NA"}, PanelRules::LastTree, {}},
        // One real branch: the one-branch board upgrades to it.
        {true, {"1010"}, PanelRules::Upgrade1, {"1010"}},
        {true, {}, PanelRules::LastTree, {}},
        {true, {"1", "2", "3"}, PanelRules::LastTree, {}},
    };
    for (const Case& c : cases) {
        // A tower that is not elite gets the level-up board whatever its branches are. For an
        // elite one, "NA", an empty list and three branches all lead to LastTree, which offers no
        // branch.
        PanelRules::UpgradeChoice choice = PanelRules::ChooseUpgradeBoard(c.elite, c.upgradeTo);
        EXPECT_EQ(choice.board, c.board);
        EXPECT_EQ(choice.branches, c.branches);
    }
}

TEST(PanelRules, SellButtonShowsWhatTheSalePays) {
    TowerData d;
    d.refund = 80;
    EXPECT_EQ(PanelRules::SellPrice(d), 80);
}

TEST(PanelRules, UpgradeOpensWhenTheTowerTypesToolHasReachedItsLevel) {
    // The levels belong to types A, B, C and D in that order. An unknown type counts as level 0,
    // so it passes only a requirement of 0.
    KitchenToolLevels levels{3, 0, 12, 50};
    EXPECT_TRUE(PanelRules::IsToolLevelOpen("A", 3, levels));
    EXPECT_FALSE(PanelRules::IsToolLevelOpen("A", 4, levels));
    EXPECT_FALSE(PanelRules::IsToolLevelOpen("B", 1, levels));
    EXPECT_TRUE(PanelRules::IsToolLevelOpen("C", 12, levels));
    EXPECT_TRUE(PanelRules::IsToolLevelOpen("D", 50, levels));
    EXPECT_TRUE(PanelRules::IsToolLevelOpen("E", 0, levels));
    EXPECT_FALSE(PanelRules::IsToolLevelOpen("E", 1, levels));
}

TEST(PanelRules, NumbersShowOneDecimalOnlyWhenTheyHaveAFraction) {
    struct Case {
        float value;
        const char* shown;
    } cases[] = {{2, "2"},       {1.44f, "1.4"},  {0.5f, "0.5"}, {1.25f, "1.3"},
                 {0.95f, "1.0"}, {9.96f, "10.0"}, {12, "12"},    {0, "0"},
                 {4.4f, "4.4"},  {-1.5f, "-1.5"}, {150, "150"},  {0.04f, "0.0"}};
    // The choice to show a decimal looks at the value before rounding: 0.04 has a fraction and
    // shows "0.0", while 0 shows "0". The half in 1.25 goes up to 1.3, where printf's usual
    // rounding to even would give 1.2.
    for (const Case& c : cases)
        EXPECT_EQ(PanelRules::CutFloatOnePlace(c.value), c.shown);
}

TEST(PanelRules, AttackKindIcons) {
    struct Case {
        int splash, slow, stun;
        const char *first, *second;
    } cases[] = {{0, 0, 0, "", ""},     {1, 0, 0, "Range", ""},     {0, 1, 0, "Slow", ""},
                 {0, 0, 1, "Stun", ""}, {1, 1, 0, "Slow", "Range"}, {1, 0, 1, "Stun", "Range"}};
    for (const Case& c : cases) {
        TowerData d;
        d.splash = c.splash;
        d.slow = c.slow;
        d.stun = c.stun;
        // Range takes the first place only when it is alone; beside slow or stun it moves to the
        // second.
        PanelRules::AttackIcons icons = PanelRules::AttackTypeIcons(d);
        EXPECT_EQ(icons.first, c.first);
        EXPECT_EQ(icons.second, c.second);
    }
}

}  // namespace
}  // namespace ks
