#pragma once
// The physics layers of the towers' side of the battle. Taps look for slots ("TowerZone")
// and tower plates ("TowerBase"); range and splash circles sit on layers of their own so
// taps never find them and they only meet enemy units.

namespace ks {

class Engine;

struct TowerLayers {
    static constexpr int TOWER_BASE = 9;
    static constexpr int TOWER_ZONE = 10;
    static constexpr int TOWER_RANGE = 11;
    static constexpr int TOWER_EFFECT = 12;
    static constexpr const char* TOWER_BASE_NAME = "TowerBase";
    static constexpr const char* TOWER_ZONE_NAME = "TowerZone";
    static constexpr const char* TOWER_RANGE_NAME = "TowerRange";
    static constexpr const char* TOWER_EFFECT_NAME = "TowerEffect";

    /// Names the layers and lets range and splash circles meet units only.
    static void Define(Engine& engine);
};

}  // namespace ks
