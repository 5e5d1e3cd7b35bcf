/*
 * Plain arithmetic on a tower's record and its buff, with no state kept between calls.
 */
#include "towers/AttackRules.h"

namespace ks {

int32_t AttackRules::BountyWithIncome(int32_t bounty, int32_t addIncome) {
    if (bounty == 0)
        return 0;
    // Multiplies before dividing, so only the final remainder drops: 15 at 10% gives 15 + 150 /
    // 100 = 16.
    return bounty + bounty * addIncome / 100;
}

UnitDebuff AttackRules::SlowDebuff(const TowerData& data, const TowerBuff& buff) {
    return UnitDebuff(data.slowTime, data.slowPercent + static_cast<float>(buff.sauseSlow));
}

UnitDebuff AttackRules::StunDebuff(const TowerData& data, const TowerBuff& buff) {
    return UnitDebuff(data.stunTime, 100.0f, static_cast<float>(buff.spicyStun));
}

}  // namespace ks
