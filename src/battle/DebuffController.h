#pragma once
// The slows and stuns on one unit. Debuffs never add up: one of them is in force at a
// time, chosen afresh every frame.

#include <vector>

#include "battle/UnitDebuff.h"
#include "platform/Component.h"

namespace ks {

class DebuffController : public Component {
public:
    /// Debuffs in the order received.
    std::vector<UnitDebuff> debuffList;
    /// The debuff in force; an empty debuff when there is none.
    UnitDebuff currentDebuff;

    /// Keeps a copy; it takes effect at the next choice.
    void AddDebuff(const UnitDebuff& debuff) { debuffList.push_back(debuff); }
    void ClearDebuff();
    /// Runs the debuff clocks down by dt, drops the expired ones and chooses the one in force.
    void Tick(float dt);
    /// The debuff in force among these: the most recent stun (percent exactly 100), else the
    /// strongest slow, the most recent winning among equals; empty when none slows at all.
    static UnitDebuff Choose(const std::vector<UnitDebuff>& list);

    // The unit drives the clock, so the unit's frame and its debuffs agree on pauses.
};

}  // namespace ks
