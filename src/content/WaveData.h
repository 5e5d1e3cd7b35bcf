#pragma once
// A wave: parallel "|" lists of unit numbers, counts and delay levels, one entry per group.

#include <string>

namespace ks {

struct WaveData {
    WaveData() = default;
    WaveData(std::string number, std::string numList, std::string countList,
             std::string delayLevelList)
        : number(std::move(number)),
          numList(std::move(numList)),
          countList(std::move(countList)),
          delayLevelList(std::move(delayLevelList)) {}

    std::string number;
    std::string numList;
    std::string countList;
    std::string delayLevelList;

    bool operator==(const WaveData&) const = default;
};

}  // namespace ks
