#pragma once
// Starting inputs for the save fuzzers: saves written by our own writer, put into the
// corpus folder when it is empty so the fuzzer starts from well-formed streams.

#include <dirent.h>

#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

#include "progress/PlayerData.h"

namespace ks::fuzz {

inline std::vector<PlayerData> SeedRecords() {
    PlayerData fresh;
    PlayerData full;
    full.ID = "같은 글";
    full.stringData1 = full.ID;
    full.stringData2 = "日本語";
    full.lastSaveDateTime = "";
    full.goldCash = -5;
    full.materialList = {{"2", 7}, {"4", 0}, {"10", 99}};
    full.cookMasteryList = {{"6001", 4.5f}, {"6002", 0.1f}};
    full.localType = LocalType::Japanese;
    full.unlockedTableNumber = {true, true, true, false, true, false};
    CookData dish{"6001", "D101", "김치찌개", "2|4", "1|2", "120", "60", "0"};
    full.nowCookingList[0] = CookSaveData({639000000000000000, DateTimeKind::Local}, dish);
    full.nowCookingList[1] = std::nullopt;
    full.nowCookingList[3] = CookSaveData({638999999999999999, DateTimeKind::Utc}, dish);
    full.lastAdsViewTime = {638000000000000000, DateTimeKind::Local};
    return {fresh, full};
}

/// Writes the seeds into the first corpus folder named on the command line, if it is empty.
template <class Encode>
void PlantSeeds(int argc, char** argv, Encode encode) {
    for (int i = 1; i < argc; ++i) {
        std::string dir = argv[i];
        if (dir.empty() || dir[0] == '-')
            continue;
        DIR* d = opendir(dir.c_str());
        if (!d)
            return;
        int entries = 0;
        while (dirent* e = readdir(d))
            entries += e->d_name[0] != '.';
        closedir(d);
        if (entries > 0)
            return;
        int n = 0;
        for (const PlayerData& record : SeedRecords()) {
            std::string bytes = encode(record);
            std::ofstream(dir + "/seed" + std::to_string(n++), std::ios::binary) << bytes;
        }
        return;
    }
}

}  // namespace ks::fuzz
