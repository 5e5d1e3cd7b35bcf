#pragma once
// An enemy unit of the unit table. Even unit numbers are also the cooking materials.

#include <cmath>
#include <cstdint>
#include <string>

namespace ks {

struct UnitData {
    std::string number;
    std::string languageID;
    std::string name;  // sprite and animation name
    float maxHp = 0;
    float speed = 0;       // before the global speed factor
    int32_t bounty = 0;    // silver for a kill
    std::string moveType;  // "Run", "Roll" or "Jump"
    int32_t combatPower = 0;

    /// Strength used to rank a stage's reward units: hp x ((speed + 5) / 1.5), halves to even.
    static int32_t CombatPowerOf(float maxHp, float speed) {
        const float power = std::nearbyint(maxHp * ((speed + 5.0f) / 1.5f));
        // Only a mistyped table gives a power beyond 32 bits: it is held at the nearer end
        // (and one that is no number at all counts as none).
        if (std::isnan(power))
            return 0;
        if (power >= 2147483648.0f)
            return INT32_MAX;
        if (power <= -2147483648.0f)
            return INT32_MIN;
        return static_cast<int32_t>(power);
    }
    void ComputeCombatPower() { combatPower = CombatPowerOf(maxHp, speed); }
    /// Whether the unit is a cooking material (its number is even).
    bool IsMaterial() const;

    bool operator==(const UnitData&) const = default;
};

}  // namespace ks
