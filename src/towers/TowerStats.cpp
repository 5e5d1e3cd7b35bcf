#include "towers/TowerStats.h"

#include "core/GlobalConstant.h"

namespace ks {

TowerStats TowerStats::Compute(const TowerData& data, bool isElite, const TowerBuff& buff) {
    TowerStats s;
    s.totalPower = data.attackPower * (isElite ? 2.0f : 1.0f);
    s.buffPower = s.totalPower * static_cast<float>(buff.addDamage + buff.machineDamage) / 100.0f;
    s.totalRange = data.range * 0.5f;
    // The table gives attacks per second; the tower waits the inverse between attacks.
    s.totalSpeed = 1.0f / (data.attackSpeed * static_cast<float>(buff.addSpeed + 100) / 100.0f);
    s.rangeRadius = s.totalRange * GlobalConstant::TOWER_RANGE_RATIO;
    s.damageType = data.splash == 1 ? DamageType::Splash : DamageType::Single;
    // A record with both slow and stun set counts as a slow tower.
    if (data.slow == 1)
        s.debuffType = DebuffType::Slow;
    else if (data.stun == 1)
        s.debuffType = DebuffType::Stun;
    else
        s.debuffType = DebuffType::None;
    return s;
}

}  // namespace ks
