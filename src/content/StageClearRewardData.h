#pragma once
// Reward chances of a stage (key "10" + the stage key without its first digit), and the
// kitchen tool price record.

#include <cstdint>
#include <string>
#include <vector>

namespace ks {

/// Cell n (columns "1".."6") is the chance in percent that a reward slot gives n materials.
struct StageClearRewardData {
    std::string index;
    std::vector<std::string> rewardPercentList;

    bool operator==(const StageClearRewardData&) const = default;
};

/// The gold price of raising a kitchen tool to a level.
struct TowerLevelUpData {
    int32_t level = 0;
    int32_t price = 0;
};

}  // namespace ks
