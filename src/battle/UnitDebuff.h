#pragma once
// A slow or a stun that a tower hands to an enemy unit.

namespace ks {

struct UnitDebuff {
    /// Seconds of game time left.
    float time = 0;
    /// Extra damage in percent of each hit's base damage while this debuff is in force.
    float stunMoreDamage = 0;
    /// Speed reduction in percent; 100 stops the unit (a stun).
    float percent = 0;

    UnitDebuff() = default;
    UnitDebuff(const UnitDebuff&) = default;
    UnitDebuff& operator=(const UnitDebuff&) = default;
    UnitDebuff(float time_, float percent_) : time(time_), percent(percent_) {}
    UnitDebuff(float time_, float percent_, float stunMoreDamage_)
        : time(time_), stunMoreDamage(stunMoreDamage_), percent(percent_) {}
};

}  // namespace ks
