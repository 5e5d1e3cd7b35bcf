#pragma once
// The kitchen's tuning and the paths of its pictures and sounds. The saved unlock flags
// leave room for six counters, the first two open; their prices are content.

#include <cstdint>

#include "progress/PlayerData.h"

namespace ks::KitchenSettings {

inline constexpr int COUNTER_COUNT = PlayerData::TABLE_COUNT;

/// Slots for the theme's materials on the pantry shelf; every theme of the content uses four.
inline constexpr int THEME_MATERIAL_SLOTS = 4;
/// Material slots on the cooking table: the most materials a recipe of the content needs.
inline constexpr int TABLE_MATERIAL_SLOTS = 3;
/// Stock counts are shown up to this; the checks use the full stock.
inline constexpr int32_t SHOWN_STOCK_MAX = 99;

inline constexpr const char* FOOD_SPRITE_BASE = "Sprites/Food/";
inline constexpr const char* CUSTOMER_SPRITE_BASE = "Sprites/HomeScene/KitchenPage/Customer/";

inline constexpr const char* SOUND_COOK_START = "Sounds/Kitchen/CookStart";
inline constexpr const char* SOUND_COOK_DONE = "Sounds/Kitchen/CookDone";
inline constexpr const char* SOUND_COLLECT = "Sounds/Kitchen/Collect";
inline constexpr const char* SOUND_SALE = "Sounds/Kitchen/Sale";

}  // namespace ks::KitchenSettings
