/*
 * Checks the attack arithmetic as plain functions: a bounty raised by an income buff, and the slow
 * and stun debuffs built from a tower's data plus its buff. The draw that decides a stun is passed
 * in instead of rolled inside, so each result can be worked out by hand.
 */
#include <gtest/gtest.h>

#include "towers/AttackRules.h"

namespace ks {
namespace {

TEST(AttackRules, IncomeBuffIsCountedInWholeSilver) {
    struct Case {
        int bounty, income, paid;
    } cases[] = {{10, 20, 12}, {4, 20, 4},   {10, 80, 18}, {10, 100, 20},
                 {10, 0, 10},  {7, 200, 21}, {9, 40, 12},  {0, 200, 0}};
    // 4 at +20% is 4.8 and pays 4; 9 at +40% is 12.6 and pays 12. The fraction is dropped, not
    // rounded.
    for (const Case& c : cases)
        EXPECT_EQ(AttackRules::BountyWithIncome(c.bounty, c.income), c.paid)
            << c.bounty << " at +" << c.income << "%";
}

TEST(AttackRules, SlowCarriesTheSauceBuffWithoutCap) {
    TowerData d;
    d.slowTime = 2;
    d.slowPercent = 60;
    TowerBuff buff;
    buff.sauseSlow = 50;
    UnitDebuff slow = AttackRules::SlowDebuff(d, buff);
    EXPECT_FLOAT_EQ(slow.time, 2);
    EXPECT_FLOAT_EQ(slow.percent, 110);
    EXPECT_FLOAT_EQ(slow.stunMoreDamage, 0);
}

TEST(AttackRules, StunStopsTheUnitAndCarriesTheSpicyBonus) {
    TowerData d;
    d.stunTime = 0.5f;
    d.stunPercent = 30;
    TowerBuff buff;
    buff.spicyStun = 15;
    UnitDebuff stun = AttackRules::StunDebuff(d, buff);
    EXPECT_FLOAT_EQ(stun.time, 0.5f);
    EXPECT_FLOAT_EQ(stun.percent, 100);
    EXPECT_FLOAT_EQ(stun.stunMoreDamage, 15);
}

TEST(AttackRules, StunPercentIsTheChanceOverTheHundredDraws) {
    for (float chance : {0.0f, 1.0f, 30.0f, 99.0f, 100.0f}) {
        int landed = 0;
        for (int draw = 0; draw < 100; ++draw)
            landed += AttackRules::StunLands(chance, draw);
        EXPECT_EQ(landed, static_cast<int>(chance));
    }
    // With a chance of 30 the draws 0 to 29 land, so 29 is the last hit and 30 the first miss.
    EXPECT_TRUE(AttackRules::StunLands(30, 29));
    EXPECT_FALSE(AttackRules::StunLands(30, 30));
}

}  // namespace
}  // namespace ks
