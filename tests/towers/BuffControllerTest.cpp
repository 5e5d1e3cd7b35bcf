#include <gtest/gtest.h>

#include "towers/BuffController.h"

namespace ks {
namespace {

// Counts of each step kind after n steps, worked out from the five-step cycle.
TowerBuff Expected(int n, const std::string& type) {
    TowerBuff b;
    if (n <= 0)
        return b;
    // In each run of five steps the order is special, damage, speed, income, damage. Adding 4
    // before dividing counts steps 1, 6, 11 and so on; the other offsets pick their own places.
    // For n = 6: special 10/5 = 2, damage 10 * (9/5 + 6/5) = 20, speed 5 * (8/5) = 5, income 20 *
    // (7/5) = 20.
    int special = (n + 4) / 5;
    b.addDamage = 10 * ((n + 3) / 5 + n / 5);
    b.addSpeed = 5 * ((n + 2) / 5);
    b.addIncome = 20 * ((n + 1) / 5);
    if (type == "A")
        b.knifeSplash = 4 * special;
    if (type == "B")
        b.spicyStun = 5 * special;
    if (type == "C")
        b.sauseSlow = 5 * special;
    if (type == "D")
        b.machineDamage = 2 * special;
    return b;
}

TEST(TowerBuff, EveryStepCountFromZeroToFiftyFollowsTheCycle) {
    BuffController c;
    for (const char* type : {"A", "B", "C", "D"})
        for (int n = 0; n <= 50; ++n)
            EXPECT_EQ(c.GetBuff(n, type), Expected(n, type)) << type << n;
}

TEST(TowerBuff, WorkedExamplesOfTheTable) {
    struct Case {
        int n, damage, speed, income, specials;
    } cases[] = {{0, 0, 0, 0, 0},        {1, 0, 0, 0, 1},       {2, 10, 0, 0, 1},
                 {3, 10, 5, 0, 1},       {4, 10, 5, 20, 1},     {5, 20, 5, 20, 1},
                 {6, 20, 5, 20, 2},      {10, 40, 10, 40, 2},   {25, 100, 25, 100, 5},
                 {49, 190, 50, 200, 10}, {50, 200, 50, 200, 10}};
    BuffController c;
    for (const Case& k : cases) {
        TowerBuff b = c.GetBuff(k.n, "B");
        EXPECT_EQ(b.addDamage, k.damage) << k.n;
        EXPECT_EQ(b.addSpeed, k.speed) << k.n;
        EXPECT_EQ(b.addIncome, k.income) << k.n;
        EXPECT_EQ(b.spicyStun, 5 * k.specials) << k.n;
        // A type gets its own special alone; the other three stay zero.
        EXPECT_EQ(b.knifeSplash + b.sauseSlow + b.machineDamage, 0);
    }
}

TEST(TowerBuff, UnknownTypeGetsCommonStepsOnlyOnThePageAndNothingInBattle) {
    BuffController c;
    const KitchenToolLevels levels{50, 50, 50, 50};
    TowerBuff page = c.GetBuff(6, "E");
    EXPECT_EQ(page.addDamage, 20);
    EXPECT_EQ(page.knifeSplash + page.spicyStun + page.sauseSlow + page.machineDamage, 0);
    EXPECT_EQ(c.GetBuff("E", levels), TowerBuff{});
    EXPECT_EQ(c.GetBuff(-3, "A"), TowerBuff{});
}

TEST(TowerBuff, BattleCountsAsManyStepsAsTheToolLevel) {
    KitchenToolLevels levels;
    BuffController c;

    // A new player: nothing for anyone.
    for (const char* type : {"A", "B", "C", "D"})
        EXPECT_EQ(c.GetBuff(type, levels), TowerBuff{});

    // Knife level 1 is the knife special in battle as on the page.
    levels.knifeLevel = 1;
    EXPECT_EQ(c.GetBuff("A", levels).knifeSplash, 4);

    // Each tool feeds only its own type, and a level read now shows at once.
    levels = {2, 5, 25, 50};
    EXPECT_EQ(c.GetBuff("A", levels), Expected(2, "A"));
    TowerBuff spicy = c.GetBuff("B", levels);
    EXPECT_EQ(spicy.addDamage, 20);
    EXPECT_EQ(spicy.addSpeed, 5);
    EXPECT_EQ(spicy.addIncome, 20);
    EXPECT_EQ(spicy.spicyStun, 5);
    EXPECT_EQ(c.GetBuff("C", levels).addIncome, 100);
    TowerBuff top = c.GetBuff("D", levels);
    EXPECT_EQ(top.addDamage, 200);
    EXPECT_EQ(top.addSpeed, 50);
    EXPECT_EQ(top.addIncome, 200);
    EXPECT_EQ(top.machineDamage, 20);
}

}  // namespace
}  // namespace ks
