#pragma once
// The assembled battle scene's main parts, for the builders and the parts of the game
// that add to it.

namespace ks {

class BattleHud;
class GameObject;
class GameScene;
class TileController;
class UnitController;

struct BattleSceneParts {
    GameScene* scene = nullptr;
    BattleHud* hud = nullptr;
    GameObject* world = nullptr;       // the 2D objects' root
    GameObject* cellParent = nullptr;  // every map cell goes under it
    GameObject* canvas = nullptr;      // the main interface canvas
    GameObject* camera = nullptr;      // the main camera
    TileController* tiles = nullptr;
    UnitController* spawner = nullptr;
};

}  // namespace ks
