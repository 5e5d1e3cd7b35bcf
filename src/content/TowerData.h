#pragma once
// A tower of the tower table. A row named "-" is a placeholder with only its number,
// language key and name.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace ks {

struct TowerData {
    std::string number;
    std::string languageID;
    std::string name;  // template and sprite name; "-" for a placeholder
    int32_t treeIndex = 0;
    std::string sound;  // played from "Sounds/Effect/" + sound
    std::vector<std::string> upgradeTo;
    int32_t refund = 0;
    float attackPower = 0;
    float range = 0;
    float attackSpeed = 0;  // attacks per second
    int32_t cost = 0;
    int32_t upgradeCost = 0;
    std::string type;  // "A" knife, "B" spicy, "C" sauce, "D" machine
    int32_t slow = 0;
    float slowTime = 0;
    float slowPercent = 0;
    int32_t splash = 0;
    float splashRange = 0;
    float splashPercent = 0;
    int32_t stun = 0;
    float stunTime = 0;
    float stunPercent = 0;
    int32_t unLockLevel = 0;

    /// What the table writes in the upgrade cell of a tower that upgrades to nothing (it may
    /// also leave the cell "-", an empty list).
    static constexpr std::string_view NO_UPGRADE = "NA";

    bool IsPlaceholder() const { return name == "-"; }
    /// The end of its line: it upgrades to nothing, whether the table leaves the cell "-"
    /// (an empty list) or writes "NA".
    bool IsLastGrade() const {
        return upgradeTo.empty() || (upgradeTo.size() == 1 && upgradeTo[0] == NO_UPGRADE);
    }

    bool operator==(const TowerData&) const = default;
};

}  // namespace ks
