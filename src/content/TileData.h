#pragma once
// The small look-up tables of tiles, path tile looks and battle backgrounds.

#include <string>

namespace ks {

/// A map cell kind (kept for the tools; the battle does not read it).
struct TileData {
    std::string number;
    std::string name;
    std::string nameKR;

    bool operator==(const TileData&) const = default;
};

/// A look of the path tiles: sprite "Sprites/FoodWay/" + name.
struct FoodTileData {
    std::string number;
    std::string name;
    std::string nameKR;

    bool operator==(const FoodTileData&) const = default;
};

/// A battle background: spriteBase + "top", "bottom" and "pattern".
struct BackgroundMapData {
    std::string number;
    std::string name;
    std::string spriteBase;

    bool operator==(const BackgroundMapData&) const = default;
};

}  // namespace ks
