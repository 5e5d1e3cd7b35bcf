#include "content/MapCheck.h"

#include <algorithm>
#include <optional>
#include <set>

#include "content/MapLayout.h"

namespace ks {

namespace {

// The game walks any code but "0" and "2" as a waypoint; the tables hold single letters,
// each once, and the entry and second waypoints.
bool CheckCodes(const std::vector<std::string>& cells, const MapLayout& layout,
                std::vector<std::string>& faults) {
    std::set<std::string> seen;
    bool ok = true;
    for (const MapLayout::Cell& cell : layout.Cells()) {
        const std::string& c = cells[static_cast<size_t>(cell.index)];
        std::string at =
            "row " + std::to_string(cell.row + 1) + " cell " + std::to_string(cell.column + 1);
        if (c == MapLayout::SLOT || c == MapLayout::FLOOR)
            continue;
        if (!MapLayout::IsWaypointLetter(c)) {
            faults.push_back(at + ": \"" + c + "\" is not 0, 2 or a waypoint letter");
            ok = false;
            continue;
        }
        if (!seen.insert(c).second) {
            faults.push_back(at + ": waypoint " + c + " appears twice");
            ok = false;
        }
    }
    for (const char* need : {"A", "B"})
        if (!seen.contains(need)) {
            faults.push_back(std::string("the map has no waypoint ") + need);
            ok = false;
        }
    return ok;
}

std::optional<MapLayout::Cell> SlotOnLeg(const MapLayout& layout, const MapLayout::Cell& from,
                                         const MapLayout::Cell& to) {
    for (int r = std::min(from.row, to.row); r <= std::max(from.row, to.row); ++r)
        for (int c = std::min(from.column, to.column); c <= std::max(from.column, to.column); ++c)
            if (layout.At(r, c).kind == MapLayout::Kind::Slot)
                return layout.At(r, c);
    return std::nullopt;
}

char LetterOf(const MapLayout::Cell& waypoint) {
    return static_cast<char>(waypoint.pointNumber + 17);
}

void CheckWalk(const MapLayout& layout, std::vector<std::string>& faults) {
    char expect = 'A';
    for (const MapLayout::Cell& point : layout.Path()) {
        if (LetterOf(point) != expect) {
            faults.push_back(std::string("waypoint ") + expect + " is missing before " +
                             LetterOf(point));
            break;
        }
        ++expect;
    }
    const auto& path = layout.Path();
    for (size_t i = 1; i < path.size(); ++i) {
        const MapLayout::Cell &from = path[i - 1], &to = path[i];
        std::string leg = std::string(1, LetterOf(from)) + " to " + LetterOf(to);
        if (from.row != to.row && from.column != to.column)
            faults.push_back("the walk " + leg + " is not along a row or a column");
        else if (auto slot = SlotOnLeg(layout, from, to))
            faults.push_back("the walk " + leg + " crosses the build slot at row " +
                             std::to_string(slot->row + 1) + " cell " +
                             std::to_string(slot->column + 1));
    }
}

}  // namespace

std::vector<std::string> MapCheck::Faults(const std::vector<std::string>& cells, int minRows) {
    std::vector<std::string> faults;
    const MapLayout layout(cells);
    if (!layout.WholeRows()) {
        const size_t columns = MapLayout::COLUMNS;
        faults.push_back(std::to_string(cells.size()) + " cells is not whole rows of " +
                         std::to_string(columns) +
                         (cells.size() % columns == 1 && !cells.empty() && cells.back().empty()
                              ? " (a line break after the last row adds an empty cell)"
                              : ""));
        return faults;
    }
    if (layout.Rows() < minRows)
        faults.push_back(std::to_string(layout.Rows()) + " rows do not fill the screen");
    if (CheckCodes(cells, layout, faults))
        CheckWalk(layout, faults);
    return faults;
}

}  // namespace ks
