/*
 * Lays out a stage from its cell codes and links its waypoints into the path that units walk.
 * SetFieldImage comes first, since it picks the block sprite and pattern that the build then uses.
 * SetTileForTowerAndUnit drops the previous grid, makes one object per cell, adds the block rows,
 * derives the camera limits and has LayPattern fill the ground behind them. Last it sorts the
 * waypoints by code and chains them.
 */
#include "battle/TileController.h"

#include <algorithm>
#include <cmath>

#include "battle/GameScene.h"
#include "battle/UnitController.h"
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

void TileController::SetTileForTowerAndUnit(const std::vector<std::string>& mapPoint,
                                            const std::string& tileSpritePath) {
    if (!tileInit)
        return;
    for (auto& d : _destinationList)
        if (d)
            engine().Destroy(d->gameObject());
    _destinationList.clear();
    for (auto& o : objectList)
        if (o)
            engine().Destroy(o.Get());
    objectList.clear();
    _tileTypeList = mapPoint;

    int row = -1;
    for (size_t i = 0; i < _tileTypeList.size(); ++i) {
        // With seven to a row, cell 9 is column 2 of row 1. _tileLength must not be zero.
        const int column = static_cast<int>(i % static_cast<size_t>(_tileLength));
        if (column == 0)
            ++row;
        const std::string& code = _tileTypeList[i];
        if (code != "0") {
            GameObject* tile = MakeTile(tileSpritePath, column, row);
            // A "2" or an empty code is plain floor. Any other code reaching this point is a
            // waypoint.
            if (code == "2" || code.empty())
                continue;
            auto* point = tile->GetComponent<MoveIndicator>();
            point->pointNumber = PointNumberOf(code);
            _destinationList.push_back(point);
            if (unitController) {
                // 48 is the key of "A" (65 - 17) and 49 that of "B". Units take these two as their
                // first leg when they are set up.
                if (!unitController->firstPoint && point->pointNumber == 48)
                    unitController->firstPoint = point;
                else if (!unitController->secondPoint && point->pointNumber == 49)
                    unitController->secondPoint = point;
            }
        } else {
            GameObject* zone =
                engine().resources.HasTemplate(GlobalConstant::ETC_TOWERZONE_PATH)
                    ? engine().Instantiate(GlobalConstant::ETC_TOWERZONE_PATH, CellParent())
                    : nullptr;
            if (!zone)
                zone = engine().CreateObject("towerZone", CellParent());
            zone->name = "towerZone";
            // The column adds at most 0.06 to the depth, less than the 0.1 between rows, so slots
            // in one row differ in depth without reaching the next row's range.
            zone->transform.SetPosition(
                _tileStartPoint +
                Vec3{_tileOffset.x * static_cast<float>(column),
                     _tileOffset.y * static_cast<float>(row),
                     0.01f * static_cast<float>(column) - 0.1f * static_cast<float>(row)});
            if (gameScene && gameScene->towerSide)
                gameScene->towerSide->SetupTowerZone(zone, column);
            objectList.push_back(zone);
        }
    }
    lastRow = row;
    if (unitController && (!unitController->firstPoint || !unitController->secondPoint))
        Log::Error("The map has no waypoint A or B: units have nowhere to walk");
    // Uses the final row number, so it has to follow the cell loop. An empty map leaves row at -1.
    for (int blockRow : {-2, -1, row + 1, row + 2})
        for (int c = 0; c < _tileLength; ++c)
            MakeTile(blockTileSpritePath, c, blockRow);

    const float Y = _tileStartPoint.y, dy = _tileOffset.y, S = cameraSize;
    // Half of cameraSize counts here as tile rows: 4.8 rows are 7.4064 units, giving 3.086 + 4.629
    // - 7.4064 = 0.3086 for the top.
    cameraTop = Y - 3 * dy + dy * (S * 0.5f);
    cameraBottom = Y + dy * static_cast<float>(row + 1) - dy * (S * 0.5f);
    if (gameScene)
        gameScene->SetCameraLimits(cameraTop, cameraBottom);
    // Reads cameraTop and cameraBottom, so both must be set before this call.
    LayPattern();

    // The path follows the waypoint codes, not the order of the cells.
    for (size_t i = 0; i < _destinationList.size(); ++i)
        for (size_t j = 0; j < _destinationList.size(); ++j)
            if (_destinationList[i]->pointNumber < _destinationList[j]->pointNumber)
                std::swap(_destinationList[i], _destinationList[j]);
    for (auto& d : _destinationList)
        d->StoreWorldPoint();
    // Codes A, C, B have keys 48, 50, 49 and are linked A to B to C. The last point gets no
    // successor, which is how a unit recognises the exit.
    for (size_t i = 0; i + 1 < _destinationList.size(); ++i)
        _destinationList[i]->nextPoint = _destinationList[i + 1];
    if (!_destinationList.empty())
        _destinationList.back()->nextPoint.Reset();
    if (!_destinationList.empty()) {
        if (startPoint)
            startPoint->transform.SetPosition(_destinationList.front()->transform().position());
        if (endPoint)
            endPoint->transform.SetPosition(_destinationList.back()->transform().position());
    }
}

}  // namespace ks
