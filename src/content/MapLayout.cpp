#include "content/MapLayout.h"

#include <algorithm>
#include <limits>
#include <stdexcept>
#include <utility>

namespace ks {

MapLayout::MapLayout(const std::vector<std::string>& codes, int columns) : _columns(columns) {
    _cells.reserve(codes.size());
    for (size_t i = 0; i < codes.size(); ++i) {
        const int index = static_cast<int>(i);
        Cell cell{index, index / columns, index % columns, KindOf(codes[i]), 0};
        if (cell.kind == Kind::Waypoint) {
            cell.pointNumber = PointNumberOf(codes[i]);
            _path.push_back(cell);
        }
        _cells.push_back(cell);
    }
    _rows = (static_cast<int>(codes.size()) + columns - 1) / columns;
    // The path has always been put in order by this exchange: each position against every
    // position, swapping when the first holds the smaller key. Waypoints sharing a key fall
    // as it leaves them, so the order of a map with a repeated key stays the one it was.
    for (size_t i = 0; i < _path.size(); ++i)
        for (size_t j = 0; j < _path.size(); ++j)
            if (_path[i].pointNumber < _path[j].pointNumber)
                std::swap(_path[i], _path[j]);
}

MapLayout::Kind MapLayout::KindOf(const std::string& code) {
    if (code == SLOT)
        return Kind::Slot;
    return code == FLOOR || code.empty() ? Kind::Floor : Kind::Waypoint;
}

bool MapLayout::WholeRows() const {
    return !_cells.empty() && _cells.size() % static_cast<size_t>(_columns) == 0;
}

const MapLayout::Cell& MapLayout::At(int row, int column) const {
    if (column < 0 || column >= _columns)
        throw std::out_of_range("no column " + std::to_string(column));
    return _cells.at(static_cast<size_t>(row * _columns + column));
}

std::optional<MapLayout::Cell> MapLayout::FirstWithKey(int key) const {
    for (const Cell& cell : _cells)
        if (cell.kind == Kind::Waypoint && cell.pointNumber == key)
            return cell;
    return std::nullopt;
}

MapLayout::CameraLimits MapLayout::CameraLimitsFor(float rowZeroY, float rowStep,
                                                   float cameraSize) const {
    // The top stops with three rows above row 0 in view, the bottom with the row below the
    // last one; half a screen in from each end.
    const float Y = rowZeroY, dy = rowStep, S = cameraSize;
    const int lastRow = _rows - 1;
    return {Y - 3 * dy + dy * (S * 0.5f),
            Y + dy * static_cast<float>(lastRow + 1) - dy * (S * 0.5f)};
}

std::vector<MapLayout::Cell> MapLayout::Walk() const {
    // Units start on the entry and follow the path from there; waypoints ordered before
    // the entry are never walked.
    const std::optional<Cell> entry = Entry();
    if (!entry)
        return {};
    auto at = std::find(_path.begin(), _path.end(), *entry);
    return {at, _path.end()};
}

double MapLayout::SquaredDistanceToWalk(const Cell& cell) const {
    const std::vector<Cell> walk = Walk();
    double best = std::numeric_limits<double>::infinity();
    for (size_t i = 0; i + 1 < walk.size(); ++i) {
        const double ax = walk[i].column, ay = walk[i].row;
        const double dx = walk[i + 1].column - ax, dy = walk[i + 1].row - ay;
        const double length = dx * dx + dy * dy;
        const double px = cell.column - ax, py = cell.row - ay;
        const double t = length > 0 ? std::clamp((px * dx + py * dy) / length, 0.0, 1.0) : 0;
        const double ex = dx * t - px, ey = dy * t - py;
        best = std::min(best, ex * ex + ey * ey);
    }
    return best;
}

bool MapLayout::IsNextToPath(const Cell& slot) const {
    return slot.kind == Kind::Slot && SquaredDistanceToWalk(slot) <= 2;
}

std::vector<MapLayout::Cell> MapLayout::SlotsNearestThePath() const {
    std::vector<std::pair<double, Cell>> slots;
    for (const Cell& cell : _cells)
        if (cell.kind == Kind::Slot)
            slots.emplace_back(SquaredDistanceToWalk(cell), cell);
    std::stable_sort(slots.begin(), slots.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<Cell> result;
    result.reserve(slots.size());
    for (const auto& [distance, cell] : slots)
        result.push_back(cell);
    return result;
}

}  // namespace ks
