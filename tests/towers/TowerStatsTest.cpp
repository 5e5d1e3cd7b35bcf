/*
 * Pins the numbers TowerStats::Compute derives from a tower record, an elite flag and a set of
 * buffs. Each test builds its record with Record, runs Compute and compares the resulting fields,
 * so no state passes from one test to another.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "towers/TowerStats.h"

namespace ks {
namespace {

TowerData Record(float power, float speed, float range) {
    TowerData d;
    d.attackPower = power;
    d.attackSpeed = speed;
    d.range = range;
    return d;
}

TEST(TowerStats, EliteTowerWithDamageAndMachineBuffs) {
    TowerBuff buff;
    buff.addDamage = 20;
    buff.machineDamage = 4;
    // Elite doubles the power from 10 to 20, and the two damage buffs add up as percentages of
    // that: 20 * (20 + 4) / 100 = 4.8. Chaining them (1.2 * 1.04) would give 4.96.
    TowerStats s = TowerStats::Compute(Record(10, 1, 4), true, buff);
    EXPECT_FLOAT_EQ(s.totalPower, 20);
    EXPECT_FLOAT_EQ(s.buffPower, 4.8f);
    EXPECT_EQ(static_cast<int>(std::floor(s.totalPower + s.buffPower)), 24);
    EXPECT_FLOAT_EQ(s.totalRange, 2);
    EXPECT_FLOAT_EQ(s.rangeRadius, 3);
}

TEST(TowerStats, IntervalIsTheInverseOfTheBuffedRate) {
    TowerBuff buff;
    buff.addSpeed = 10;
    // totalSpeed is an interval, so a rate raised by 10 % shortens it: 1 / (1 * 1.1).
    EXPECT_NEAR(TowerStats::Compute(Record(10, 1, 4), false, buff).totalSpeed, 1 / 1.1f, 1e-6);
    EXPECT_FLOAT_EQ(TowerStats::Compute(Record(10, 2, 4), false, {}).totalSpeed, 0.5f);
    buff.addSpeed = 50;
    // The percentage scales the record's own rate: 1.2 * 1.5 = 1.8.
    EXPECT_NEAR(TowerStats::Compute(Record(10, 1.2f, 4), false, buff).totalSpeed, 1 / 1.8f, 1e-6);
}

TEST(TowerStats, LevelUpDoublesPowerAndBuffOnly) {
    TowerBuff buff;
    buff.addDamage = 30;
    TowerData d = Record(12, 1.2f, 4.4f);
    TowerStats normal = TowerStats::Compute(d, false, buff);
    TowerStats elite = TowerStats::Compute(d, true, buff);
    EXPECT_FLOAT_EQ(elite.totalPower, 2 * normal.totalPower);
    EXPECT_FLOAT_EQ(elite.buffPower, 2 * normal.buffPower);
    EXPECT_FLOAT_EQ(elite.rangeRadius, normal.rangeRadius);
    EXPECT_FLOAT_EQ(elite.totalSpeed, normal.totalSpeed);
}

TEST(TowerStats, DamageAndDebuffKindFromTheFlags) {
    struct Case {
        int splash, slow, stun;
        DamageType damage;
        DebuffType debuff;
    } cases[] = {
        {0, 0, 0, DamageType::Single, DebuffType::None},
        {1, 0, 0, DamageType::Splash, DebuffType::None},
        {0, 1, 0, DamageType::Single, DebuffType::Slow},
        {1, 0, 1, DamageType::Splash, DebuffType::Stun},
        {0, 1, 1, DamageType::Single, DebuffType::Slow},  // slow wins over stun
    };
    for (const Case& c : cases) {
        // A fresh record for each row keeps the flags of one case out of the next.
        TowerData d = Record(1, 1, 1);
        d.splash = c.splash;
        d.slow = c.slow;
        d.stun = c.stun;
        TowerStats s = TowerStats::Compute(d, false, {});
        EXPECT_EQ(s.damageType, c.damage);
        EXPECT_EQ(s.debuffType, c.debuff);
    }
}

}  // namespace
}  // namespace ks
