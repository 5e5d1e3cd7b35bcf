#pragma once
// A built tower's numbers: what one hit does, how often it attacks and how far it sees,
// from its table record, its elite status and its kitchen tool buff.

#include "content/TowerData.h"
#include "core/Enumerations.h"
#include "towers/TowerBuff.h"

namespace ks {

struct TowerStats {
    /// Damage of one hit before buffs; an elite tower hits twice as hard.
    float totalPower = 0;
    /// Extra damage of one hit from the damage buffs.
    float buffPower = 0;
    /// Half the record's range.
    float totalRange = 0;
    /// Radius of the range circle.
    float rangeRadius = 0;
    /// Seconds of game time between attacks.
    float totalSpeed = 0;
    DamageType damageType = DamageType::Single;
    DebuffType debuffType = DebuffType::None;

    static TowerStats Compute(const TowerData& data, bool isElite, const TowerBuff& buff);
};

}  // namespace ks
