#pragma once
// The numbers of a hit that do not depend on the scene: the bounty with the income buff,
// and the slow or stun a tower hands to the units it hits.

#include <cstdint>

#include "battle/UnitDebuff.h"
#include "content/TowerData.h"
#include "towers/TowerBuff.h"

namespace ks {

struct AttackRules {
    /// The bounty raised by the income buff, counted in whole silver with the remainder
    /// dropped: 10 at +20% pays 12, 4 at +20% still pays 4.
    static int32_t BountyWithIncome(int32_t bounty, int32_t addIncome);

    /// A slow tower's slow: always applied, with the sauce buff's points added on top
    /// (no cap; the unit decides what a slow of 100 or more means).
    static UnitDebuff SlowDebuff(const TowerData& data, const TowerBuff& buff);
    /// A stun tower's stun, carrying the spicy buff's extra damage while it lasts.
    static UnitDebuff StunDebuff(const TowerData& data, const TowerBuff& buff);
    /// The radius of a splash tower's blast: half the record's splash range, widened by the
    /// knife's special (only knife towers carry one).
    static float SplashRadius(const TowerData& data, const TowerBuff& buff) {
        const float radius = data.splashRange * 0.5f;
        if (buff.knifeSplash == 0)
            return radius;
        return radius * static_cast<float>(100 + buff.knifeSplash) / 100.0f;
    }
    /// Whether a stun lands, for a draw of 0 to 99: the record's stun percent is the
    /// chance in percent.
    static bool StunLands(float stunPercent, int32_t draw) { return stunPercent > draw; }
};

}  // namespace ks
