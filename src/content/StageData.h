#pragma once
// A stage of the stage table ("ThemeData"): key 4000 + 100 x theme + stage.

#include <string>

namespace ks {

struct StageData {
    std::string number;
    std::string category;         // not filled from the table
    std::string types;            // the theme digit: second character of the key
    float hpBuff = 0;             // not filled from the table
    std::string waveNumList;      // wave keys in play order, "|" separated
    std::string backgroundImage;  // background key
    std::string mapNumber;        // map key
    std::string tileImage;        // path tile key

    bool operator==(const StageData&) const = default;
};

}  // namespace ks
