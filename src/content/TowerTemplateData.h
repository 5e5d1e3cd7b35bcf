#pragma once
// How a tower's template attacks: the settings the tower prefab carries, kept in a
// table beside the tower table (one row per tower name).

#include <cstdint>
#include <string>

namespace ks {

struct TowerTemplateData {
    std::string name;
    std::string attackType;       // "Direct", "Curve", "Instant", "Near", "Special"
    int32_t specialNumber = 0;    // 1 or 2 for "Special"
    std::string bombRotation;     // "TowerDirection", "MissileDirection", "Animation"
    std::string missileRotation;  // "None", "LookTarget"
    std::string attackPoint;      // "UnitBottom", "UnitCenter"
    int32_t missileFrames = 1;    // "Sprites/Towers/{name}/{name}Missile01".."0N"
    int32_t effectFrames = 1;     // "Sprites/Effects/Towers/{name}/{name}Effect01".."0N"

    bool operator==(const TowerTemplateData&) const = default;
};

}  // namespace ks
