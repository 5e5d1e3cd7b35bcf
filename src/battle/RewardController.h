#pragma once
// The reward rules of a cleared stage: which materials it can give (the even unit numbers
// of its waves, in order of first appearance) and how many of each a slot rolls.

#include <cstdint>
#include <string>
#include <vector>

namespace ks {

class ContentStore;
class Random;

class RewardController {
public:
    std::string stageNumber;
    std::string rewardDataIndex;
    /// Running sums of the last probability record.
    std::vector<int32_t> probabilityList;

    /// The stage's material kinds; remembers the stage for the rolls.
    std::vector<int32_t> GetMaterialUnit(const std::string& stageNum, const ContentStore& content);
    /// One slot's count (0 to 6) from the stage's chance record.
    int32_t GetRewardProbability(const ContentStore& content, Random& random);
    /// The count a roll r (0..99) gives with these running sums.
    static int32_t CountForRoll(const std::vector<int32_t>& sums, int32_t r);
};

}  // namespace ks
