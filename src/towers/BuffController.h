#pragma once
// Turns a kitchen tool level into a tower buff. Each level adds one step, and the kind of
// step repeats every five levels: the tool's own special, damage, speed, income, damage.

#include <string_view>

#include "towers/TowerBuff.h"

namespace ks {

class BuffController {
public:
    TowerBuffTable buffTable;

    /// The buff after `level` steps of the tool serving `type` (the upgrade page's figures).
    TowerBuff GetBuff(int level, std::string_view type) const;
    /// The buff a tower of `type` gets in battle from the player's tool levels: as many
    /// steps as the tool's level, the same figures the upgrade page shows for it.
    TowerBuff GetBuff(std::string_view type, const KitchenToolLevels& levels) const;
};

}  // namespace ks
