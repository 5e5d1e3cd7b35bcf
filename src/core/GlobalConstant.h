#pragma once
// Tuning numbers and resource paths shared across the game. Paths are resource paths
// without extension, "/"-separated.

#include <cstdint>
#include <string>

#include "core/Enumerations.h"

namespace ks {

struct GlobalConstant {
    static constexpr float ATTACKTIME_ADJUST = 0.5f;
    static constexpr float RANGE_ADJUST = 0.1f;
    /// An enemy walks at its table speed times this.
    static constexpr float UNIT_SPEED_ADJUST = 0.1f;
    /// Tiles in one row of a battle map.
    static constexpr int32_t NUMBER_OF_HORIZONTAL_TILES = 7;
    /// Most of one material a battle stock holds.
    static constexpr int32_t MATERIAL_MAX = 99;
    /// Silver price of one material bought during a battle.
    static constexpr int32_t MATERIAL_PRICE = 100;
    /// Highest kitchen tool level.
    static constexpr int32_t TOWER_UPGRADE_MAX_LEVEL = 50;
    /// The largest speed step.
    static constexpr float MAX_GAME_SPEED = 10.0f;
    /// A tower's range radius is its total range times this.
    static constexpr float TOWER_RANGE_RATIO = 1.5f;

    static inline const std::string NAME_UI_CAMERA = "UI Camera";
    static inline const std::string NAME_MAIN_CAMERA = "Main Camera";
    static inline const std::string NAME_SCENE_CONTROLLER = "SceneController";
    static inline const std::string NAME_UI_ROOT = "Canvas";
    static inline const std::string NAME_2D_OBJECT_ROOT = "2DObject";

    static inline const std::string TOWER_MISSILE_PATH = "Prefabs/Effects/Missile";
    /// Followed by the effect name and "Effect".
    static inline const std::string TOWER_ATTACK_EFFECT_BASE_PATH = "Prefabs/Effects/Towers/";
    /// Followed by "RunUnit", or by the unit's move type and "Unit".
    static inline const std::string UNIT_PREFABS_BASE = "Prefabs/Units/";
    static inline const std::string UNIT_SPRITE_BASE = "Sprites/Units/";
    /// Followed by the tower's name.
    static inline const std::string TOWER_PREFABS_BASE = "Prefabs/Towers/";
    /// Followed by a tower kind "A" to "D".
    static inline const std::string MATERIAL_SPRITE_BASE = "Sprites/UI/MaterialIcon/";
    static inline const std::string BUTTON_UPGRADER_PATH = "Prefabs/UI/Button/UpgradePanel";
    static inline const std::string BUTTON_CREATER_PATH = "Prefabs/UI/Button/CreatePanel";
    static inline const std::string BUTTON_REQUESTER_PATH = "Prefabs/UI/Button/RequestPanel";
    static inline const std::string ETC_RANGECIRCLE_PATH = "Prefabs/CircleMat";
    /// The quit pop-up of the battle.
    static inline const std::string ETC_ENDPOPUP_PATH = "Prefabs/UI/EndPopup";
    /// The floating number template.
    static inline const std::string ETC_SPRITETEXT_PATH = "Prefabs/UI/SpriteText";
    static inline const std::string ETC_TOWERZONE_PATH = "Prefabs/Towers/Sub/TowerZone";
    static inline const std::string ETC_COIN_IMAGE_PATH = "Sprites/UI/Top/Coin";
    static inline const std::string PLAYPAGE_BASEPATH = "Sprites/HomeScene/PlayPage/";
    static inline const std::string KITCHENPAGE_BASEPATH = "Sprites/HomeScene/KitchenPage/";
    static inline const std::string COOKPAGE_BASEPATH = "Sprites/HomeScene/CookPage/";
    /// Followed by the kitchen tool icon names of the upgrade page.
    static inline const std::string UPGRADEPAGE_BASEPATH = "Sprites/HomeScene/UpgradePage/";
    /// Attack-kind icons of the request board.
    static inline const std::string ATTACKTYPEICON_BASEPATH = "Sprites/UI/RequestBoard/Icon/";

    /// A unit's big ("Run01") or small ("Small") sprite: Sprites/Units/N/NRun01.
    static std::string GetUnitSpritePath(const std::string& name, UnitType size) {
        return UNIT_SPRITE_BASE + name + "/" + name + (size == UnitType::Big ? "Run01" : "Small");
    }
};

}  // namespace ks
