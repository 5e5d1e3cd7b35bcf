#pragma once
// The parts of a player record a replay is checked by: where the player stands, what they
// own and a few lifetime counters, one "name value" line each. A changed rule shows up here
// as a changed line.

#include <string>

#include "progress/PlayerData.h"
#include "progress/SaveFile.h"
#include "progress/SaveSerializer.h"

namespace ks::test {

inline std::string RecordSummary(const PlayerData& r) {
    auto stage = [](const PlayerData::Text& theme, const PlayerData::Text& stage) {
        return theme.value_or("?") + "-" + stage.value_or("?");
    };
    std::string materials;
    for (const auto& [kind, count] : r.materialList)
        if (count != 0)
            materials += " " + kind + ":" + std::to_string(count);
    std::string out;
    auto line = [&out](const char* name, const std::string& value) {
        out += std::string(name) + " " + value + "\n";
    };
    line("stage", stage(r.currentThemeNum, r.currentStageNum));
    line("max-cleared", stage(r.maxClearThemeNum, r.maxClearStageNum));
    line("gold", std::to_string(r.goldCash));
    line("diamonds", std::to_string(r.diamondCash));
    line("tools", std::to_string(r.knifeLevel) + "," + std::to_string(r.spicyLevel) + "," +
                      std::to_string(r.sauceLevel) + "," + std::to_string(r.machineLevel));
    line("materials", materials.empty() ? "none" : materials.substr(1));
    line("stage-clears", std::to_string(r.totalStageClearConut));
    line("stage-fails", std::to_string(r.totalStageFailConut));
    line("kills", std::to_string(r.totalUnitKillCount));
    line("leaks", std::to_string(r.totalUnitRunCount));
    line("towers-built", std::to_string(r.totalTowerBuildCount));
    line("silver-bounty", std::to_string(r.totalBountySilverCash));
    line("dishes-sold", std::to_string(r.totalSellCookCount));
    line("gold-earned", std::to_string(r.totalEarnGoldCash));
    return out;
}

/// The summary of the save file in a data folder (which must hold one).
inline std::string SavedRecordSummary(const std::string& dataDir) {
    return RecordSummary(
        SaveSerializer::Read(SaveFile::ReadAll(dataDir + "/" + SaveFile::FILE_NAME)));
}

}  // namespace ks::test
