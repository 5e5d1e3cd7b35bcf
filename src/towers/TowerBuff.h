#pragma once
// What a kitchen tool's level does for the towers of its type, as whole-number
// percentages, and the fixed amounts each level step adds.

#include <cstdint>
#include <string_view>

namespace ks {

/// A tower's buff from its kitchen tool. All values are percent; a new buff is all zero.
struct TowerBuff {
    int32_t addDamage = 0;      // extra damage, percent of the tower's power
    int32_t addSpeed = 0;       // extra attack rate
    int32_t addIncome = 0;      // extra bounty, percent of the bounty, whole silver
    int32_t knifeSplash = 0;    // percent wider splash circle of a knife tower
    int32_t spicyStun = 0;      // extra damage a stunned unit takes, percent of a hit
    int32_t sauseSlow = 0;      // points added to a slow tower's slow
    int32_t machineDamage = 0;  // extra damage, added to addDamage

    constexpr bool operator==(const TowerBuff&) const = default;
};

/// The amount one step of each kind adds.
struct TowerBuffTable {
    int32_t knifeSplash = 4;
    int32_t spicyStun = 5;
    int32_t sauseSlow = 5;
    int32_t machineDamage = 2;
    int32_t damageBuff = 10;
    int32_t speedBuff = 5;
    int32_t incomeBuff = 20;
};

/// The player's four kitchen tool levels, 0 to 50.
struct KitchenToolLevels {
    int32_t knifeLevel = 0;
    int32_t spicyLevel = 0;
    int32_t sauceLevel = 0;
    int32_t machineLevel = 0;

    /// The level of the tool that serves towers of this type ("A" knife, "B" spicy,
    /// "C" sauce, "D" machine); nullptr for any other type.
    const int32_t* ForType(const std::string_view type) const {
        if (type == "A")
            return &knifeLevel;
        if (type == "B")
            return &spicyLevel;
        if (type == "C")
            return &sauceLevel;
        if (type == "D")
            return &machineLevel;
        return nullptr;
    }
};

}  // namespace ks
