#pragma once
// The four kitchen tools of the upgrade page; a tool's value is also its table's index on
// the page.

#include <array>
#include <cstdint>

#include "progress/PlayerData.h"
#include "towers/TowerBuff.h"

namespace ks {

enum class ContentType : int32_t { KNIFE = 0, SAUCE = 1, SPICY = 2, MACHINE = 3 };

inline constexpr int CONTENT_TYPE_COUNT = 4;

/// What the upgrade page needs to know of one tool.
struct ContentTypeInfo {
    /// The tower type whose towers the tool strengthens.
    const char* buffType;
    /// Its picture, under the upgrade page's base path.
    const char* icon;
    const char* titleKey;
    const char* specialKey;
    int32_t PlayerData::*level;
    /// Its own bonus in a buff.
    int32_t TowerBuff::*special;
};

inline constexpr std::array<ContentTypeInfo, CONTENT_TYPE_COUNT> CONTENT_TYPES = {{
    {"A", "UpgradeIcon/UpgradeKnife", "D005", "D009", &PlayerData::knifeLevel,
     &TowerBuff::knifeSplash},
    {"C", "UpgradeIcon/UpgradeSauce", "D006", "D010", &PlayerData::sauceLevel,
     &TowerBuff::sauseSlow},
    {"B", "UpgradeIcon/UpgradeSpicy", "D004", "D011", &PlayerData::spicyLevel,
     &TowerBuff::spicyStun},
    {"D", "UpgradeIcon/UpgradeMachine", "D007", "D015", &PlayerData::machineLevel,
     &TowerBuff::machineDamage},
}};

inline const ContentTypeInfo& InfoOf(ContentType type) {
    return CONTENT_TYPES.at(static_cast<size_t>(type));
}

}  // namespace ks
