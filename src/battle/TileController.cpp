#include "battle/TileController.h"

#include <algorithm>
#include <cmath>

#include "battle/GameScene.h"
#include "battle/UnitController.h"
#include "content/MapLayout.h"
#include "core/GlobalConstant.h"
#include "platform/Log.h"
#include "platform/render/SpriteRenderer.h"

namespace ks {

void TileController::Awake() {
    // Cell 0 is at x = 1.543 * -3 = -4.629, so column 3 of the seven falls on x = 0. The y offset
    // is negative: row 0 is at 3.086 and higher row numbers lie further down.
    _tileStartPoint = {_tileOffset.x * -3, _tileOffset.y * -2, -5};
}

GameObject* TileController::CellParent() const {
    if (GameObject* p = cellParent.Get())
        return p;
    return gameObject();
}

void TileController::SetFieldImage(const std::string& mapType) {
    if (applyBackground) {
        if (topUIBackImage)
            applyBackground(topUIBackImage.Get(), mapType + "top");
        if (bottomUIBackImage)
            applyBackground(bottomUIBackImage.Get(), mapType + "bottom");
    }
    // Kept because LayPattern may create more pictures later, and those need the same theme.
    _patternSprite = mapType + "pattern";
    for (auto& o : bgPatternList)
        if (o)
            if (auto* look = o->GetComponent<SpriteRenderer>())
                look->SetSprite(_patternSprite);
    // The rows above and below the map are the theme's own blocks when it has them.
    if (engine().resources.Exists(mapType + "block"))
        blockTileSpritePath = mapType + "block";
}

void TileController::LayPattern() {
    // The theme's ground behind every cell the camera can show, however long the map:
    // from half a screen above the top limit to half a screen below the bottom one.
    constexpr float SIZE = 5.12f;  // one pattern picture, in world units
    const float top = cameraTop + cameraSize + SIZE, bottom = cameraBottom - cameraSize - SIZE;
    // For a 12-row map the limits are 0.3086 and -8.0236, so top is 15.0286 and bottom -22.7436:
    // 37.77 / 5.12 rounds up to 8, plus one makes 9 rows of three pictures.
    const int rows = std::max(1, static_cast<int>(std::ceil((top - bottom) / SIZE)) + 1);
    const size_t needed = static_cast<size_t>(rows) * 3;
    GameObject* parent = bgPatternList.empty() || !bgPatternList.front()
                             ? gameObject()
                             : bgPatternList.front()->transform.parent()->gameObject();
    while (bgPatternList.size() < needed) {
        GameObject* p = engine().CreateObject("bgPattern", parent);
        auto* look = p->AddComponent<SpriteRenderer>();
        look->SetSortingLayer("Background");
        if (!_patternSprite.empty())
            look->SetSprite(_patternSprite);
        bgPatternList.push_back(p);
    }
    // Every picture is placed again, old ones included, because the limits change with the map
    // length. Surplus pictures from a longer map are kept and continue the pattern downwards.
    for (size_t i = 0; i < bgPatternList.size(); ++i)
        if (GameObject* p = bgPatternList[i].Get())
            p->transform.SetPosition({-SIZE + SIZE * static_cast<float>(i % 3),
                                      top - SIZE * static_cast<float>(i / 3), 5});
}

GameObject* TileController::MakeTile(const std::string& sprite, int column, int row) {
    GameObject* tile = engine().CreateObject("tile");
    tile->AddComponent<MoveIndicator>();
    GameObject* r = engine().CreateObject("Renderer", tile);
    // The picture sits on a child so that it can be shifted down without moving the tile's own
    // position, which serves as the waypoint.
    r->transform.localPosition = {0, -0.1f, 0};
    auto* look = r->AddComponent<SpriteRenderer>();
    look->SetSprite(sprite);
    look->SetSortingLayer("Tile");
    tile->transform.SetPosition(_tileStartPoint + Vec3{_tileOffset.x * static_cast<float>(column),
                                                       _tileOffset.y * static_cast<float>(row),
                                                       -0.1f * static_cast<float>(row)});
    tile->transform.SetParent(&CellParent()->transform, true);
    tile->transform.localScale = {_tileSizeAdjust, _tileSizeAdjust, 0};
    // Block tiles are listed here as well, so the next build removes them together with the map.
    objectList.push_back(tile);
    return tile;
}

GameObject* TileController::MakeZone(int column, int row) {
    GameObject* zone = engine().resources.HasTemplate(GlobalConstant::ETC_TOWERZONE_PATH)
                           ? engine().Instantiate(GlobalConstant::ETC_TOWERZONE_PATH, CellParent())
                           : nullptr;
    if (!zone)
        zone = engine().CreateObject("towerZone", CellParent());
    zone->name = "towerZone";
    zone->transform.SetPosition(
        _tileStartPoint +
        Vec3{_tileOffset.x * static_cast<float>(column), _tileOffset.y * static_cast<float>(row),
             0.01f * static_cast<float>(column) - 0.1f * static_cast<float>(row)});
    if (gameScene && gameScene->towerSide)
        gameScene->towerSide->SetupTowerZone(zone, column);
    objectList.push_back(zone);
    return zone;
}

void TileController::ClearMap() {
    for (auto& d : _destinationList)
        if (d)
            engine().Destroy(d->gameObject());
    _destinationList.clear();
    for (auto& o : objectList)
        if (o)
            engine().Destroy(o.Get());
    objectList.clear();
}

void TileController::SetTileForTowerAndUnit(const std::vector<std::string>& mapPoint,
                                            const std::string& tileSpritePath) {
    if (!tileInit)
        return;
    ClearMap();
    _tileTypeList = mapPoint;
    const MapLayout layout(_tileTypeList, _tileLength);
    // Every cell in the map's order; the waypoints' indicators by cell, to chain them.
    std::vector<MoveIndicator*> pointAt(layout.Cells().size(), nullptr);
    for (const MapLayout::Cell& cell : layout.Cells()) {
        if (cell.kind == MapLayout::Kind::Slot) {
            MakeZone(cell.column, cell.row);
            continue;
        }
        GameObject* tile = MakeTile(tileSpritePath, cell.column, cell.row);
        if (cell.kind != MapLayout::Kind::Waypoint)
            continue;
        auto* point = tile->GetComponent<MoveIndicator>();
        point->pointNumber = cell.pointNumber;
        pointAt[static_cast<size_t>(cell.index)] = point;
    }
    lastRow = layout.Rows() - 1;
    HandEntryToSpawner(layout, pointAt);
    for (int blockRow : {-2, -1, lastRow + 1, lastRow + 2})
        for (int c = 0; c < _tileLength; ++c)
            MakeTile(blockTileSpritePath, c, blockRow);

    const MapLayout::CameraLimits limits =
        layout.CameraLimitsFor(_tileStartPoint.y, _tileOffset.y, cameraSize);
    cameraTop = limits.top;
    cameraBottom = limits.bottom;
    if (gameScene)
        gameScene->SetCameraLimits(cameraTop, cameraBottom);
    LayPattern();
    ChainPath(layout, pointAt);
}

void TileController::HandEntryToSpawner(const MapLayout& layout,
                                        const std::vector<MoveIndicator*>& pointAt) {
    if (!unitController)
        return;
    const std::optional<MapLayout::Cell> entry = layout.Entry(), second = layout.Second();
    if (!unitController->firstPoint && entry)
        unitController->firstPoint = pointAt[static_cast<size_t>(entry->index)];
    if (!unitController->secondPoint && second)
        unitController->secondPoint = pointAt[static_cast<size_t>(second->index)];
    if (!unitController->firstPoint || !unitController->secondPoint)
        Log::Error("The map has no waypoint A or B: units have nowhere to walk");
}

void TileController::ChainPath(const MapLayout& layout,
                               const std::vector<MoveIndicator*>& pointAt) {
    for (const MapLayout::Cell& cell : layout.Path())
        _destinationList.push_back(pointAt[static_cast<size_t>(cell.index)]);
    for (auto& d : _destinationList)
        d->StoreWorldPoint();
    for (size_t i = 0; i + 1 < _destinationList.size(); ++i)
        _destinationList[i]->nextPoint = _destinationList[i + 1];
    if (_destinationList.empty())
        return;
    _destinationList.back()->nextPoint.Reset();
    if (startPoint)
        startPoint->transform.SetPosition(_destinationList.front()->transform().position());
    if (endPoint)
        endPoint->transform.SetPosition(_destinationList.back()->transform().position());
}

}  // namespace ks
