/*
 * Collects the even unit numbers from a stage's waves and rolls a reward count from 0 to 6.
 * GetMaterialUnit has to run first, as it stores the stage number from which GetRewardProbability
 * builds its record key.
 */
#include "battle/RewardController.h"

#include <algorithm>

#include "content/ContentStore.h"
#include "platform/Random.h"

namespace ks {

std::vector<int32_t> RewardController::GetMaterialUnit(const std::string& stageNum,
                                                       const ContentStore& content) {
    stageNumber = stageNum;
    std::vector<int32_t> out;
    const StageData& stage = content.stageDataList.at(stageNum);
    for (const std::string& wave : ContentCell::SplitBars(stage.waveNumList))
        for (const std::string& part :
             ContentCell::SplitBars(content.waveDataList.at(wave).numList)) {
            int32_t n = std::stoi(part);
            // Odd numbers are passed over, and a repeated one is kept once, in order of first
            // appearance.
            if (n % 2 == 0 && std::find(out.begin(), out.end(), n) == out.end())
                out.push_back(n);
        }
    return out;
}

int32_t RewardController::GetRewardProbability(const ContentStore& content, Random& random) {
    // Stage "4107" becomes "10107": the first character gives way to "10".
    rewardDataIndex = "10" + (stageNumber.empty() ? std::string() : stageNumber.substr(1));
    const StageClearRewardData& record = content.stageClearRewardList.at(rewardDataIndex);
    probabilityList.clear();
    int32_t sum = 0;
    for (size_t k = 0; k < 6; ++k) {
        sum += k < record.rewardPercentList.size() ? std::stoi(record.rewardPercentList[k]) : 0;
        probabilityList.push_back(sum);
    }
    return CountForRoll(probabilityList, random.Range(0, 100));
}

// Percentages 50, 30 and 20 give the sums 50, 80, 100, 100, 100, 100; a roll of 85 falls between
// 80 and 100 and yields 3. A roll at or past the last sum yields 0.
int32_t RewardController::CountForRoll(const std::vector<int32_t>& c, int32_t r) {
    if (c.empty())
        return 0;
    if (r < c[0] && c[0] != 0)
        return 1;
    for (size_t k = 1; k < c.size(); ++k)
        if (c[k - 1] <= r && r < c[k] && c[k - 1] != c[k])
            return static_cast<int32_t>(k + 1);
    return 0;
}

}  // namespace ks
