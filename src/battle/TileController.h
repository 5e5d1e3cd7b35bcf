#pragma once
// Turns a stage's map (a flat list of cell codes, seven to a row) into the battle grid:
// floor tiles, build slots, two block rows above and below, the camera's scroll limits,
// and the waypoint chain whose first two points go to the spawner.

#include <functional>
#include <string>
#include <vector>

#include "battle/MoveIndicator.h"
#include "content/MapLayout.h"
#include "platform/Engine.h"

namespace ks {

class GameScene;
class UnitController;

class TileController : public Component {
public:
    bool tileInit = true;
    Vec2 _tileOffset{1.543f, -1.543f};
    float _tileSizeAdjust = 1.714f;
    Ref<GameScene> gameScene;
    Ref<UnitController> unitController;
    /// The object every map cell goes under (the towers' build slots share it); the tile
    /// map's own object when unset.
    Ref<GameObject> cellParent;
    /// Every object this built: floor tiles, block tiles, build slots.
    std::vector<Ref<GameObject>> objectList;
    /// Background objects that show the theme's pattern.
    std::vector<Ref<GameObject>> bgPatternList;
    /// Top and bottom bar images (objects with a sprite renderer or an interface image).
    Ref<GameObject> topUIBackImage, bottomUIBackImage;
    std::vector<std::string> _tileTypeList;
    std::vector<Ref<MoveIndicator>> _destinationList;
    Vec3 _tileStartPoint;
    Ref<GameObject> startPoint, endPoint;
    int _tileLength = MapLayout::COLUMNS;
    std::string blockTileSpritePath = "Sprites/FoodWay/GrayBox";
    /// Orthographic half-height of the main camera in world units.
    float cameraSize = 9.6f;
    /// Last map row (L) and the limits computed for the camera.
    int lastRow = -1;
    float cameraTop = 0, cameraBottom = 0;

    /// Where the top and bottom bars and the pattern get their theme pictures.
    std::function<void(GameObject* target, const std::string& spritePath)> applyBackground;

    void Awake() override;
    void SetFieldImage(const std::string& mapType);
    void SetTileForTowerAndUnit(const std::vector<std::string>& mapPoint,
                                const std::string& tileSpritePath);

    /// Lays the background pattern over the whole stretch the camera can show.
    void LayPattern();

private:
    std::string _patternSprite;
    GameObject* CellParent() const;
    GameObject* MakeTile(const std::string& sprite, int column, int row);
    GameObject* MakeZone(int column, int row);
    void ClearMap();
    /// The spawner's first and second waypoints, where it has none yet.
    void HandEntryToSpawner(const MapLayout& layout, const std::vector<MoveIndicator*>& pointAt);
    /// Each waypoint to the next in path order, and the entrance and exit markers on the ends.
    void ChainPath(const MapLayout& layout, const std::vector<MoveIndicator*>& pointAt);
};

}  // namespace ks
