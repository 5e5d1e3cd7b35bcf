#pragma once
// A battle map as its cell codes say, with no tiles and no camera: seven cells to a row,
// "0" a build slot, "2" (or an empty cell) floor, and any other code floor that is also a
// waypoint, ordered by its first character ("A" enters, "B" is walked to first, then "C"...).
// The tile map builds the battle from it, the content check judges the tables by it, and
// the benches choose their tower slots by it.

#include <optional>
#include <string>
#include <vector>

#include "core/GlobalConstant.h"

namespace ks {

class MapLayout {
public:
    static constexpr int COLUMNS = GlobalConstant::NUMBER_OF_HORIZONTAL_TILES;
    static constexpr const char* SLOT = "0";
    static constexpr const char* FLOOR = "2";
    /// Order keys of the entry waypoint "A" and the one units walk to first, "B".
    static constexpr int ENTRY = 48, SECOND = 49;

    enum class Kind { Slot, Floor, Waypoint };

    struct Cell {
        int index = 0;  // position in the map's list of codes
        int row = 0;
        int column = 0;
        Kind kind = Kind::Floor;
        int pointNumber = 0;  // waypoints only

        bool operator==(const Cell&) const = default;
    };

    struct CameraLimits {
        float top = 0, bottom = 0;
    };

    explicit MapLayout(const std::vector<std::string>& codes, int columns = COLUMNS);

    static Kind KindOf(const std::string& code);
    /// The waypoint order key of a code: its first character's code minus 17 ("A" gives 48).
    static int PointNumberOf(const std::string& code) {
        return static_cast<unsigned char>(code[0]) - 17;
    }
    /// A waypoint code the tables may hold: one capital letter.
    static bool IsWaypointLetter(const std::string& code) {
        return code.size() == 1 && code[0] >= 'A' && code[0] <= 'Z';
    }

    /// Every cell, in the map's order.
    const std::vector<Cell>& Cells() const { return _cells; }
    /// Rows the cells reach; a short last row counts.
    int Rows() const { return _rows; }
    /// Whether the cells fill whole rows.
    bool WholeRows() const;
    /// The cell at a row and column of the grid.
    const Cell& At(int row, int column) const;
    /// The waypoints in path order (ascending order key; see the .cpp for how ties fall).
    const std::vector<Cell>& Path() const { return _path; }
    /// The first cell, in the map's order, with the entry's or the second waypoint's key.
    std::optional<Cell> Entry() const { return FirstWithKey(ENTRY); }
    std::optional<Cell> Second() const { return FirstWithKey(SECOND); }

    /// The scroll limits of a camera of half-height cameraSize over the map, with the
    /// world y of row 0 and the world step from one row to the next.
    CameraLimits CameraLimitsFor(float rowZeroY, float rowStep, float cameraSize) const;

    /// The waypoints units walk, from the entry to the exit; empty without an entry.
    std::vector<Cell> Walk() const;
    /// Squared distance, in cells, from a cell's centre to the nearest stretch of the walk.
    double SquaredDistanceToWalk(const Cell& cell) const;
    /// Whether a build slot touches the walk, corners included.
    bool IsNextToPath(const Cell& slot) const;
    /// The build slots, nearest the walk first; slots equally near keep the map's order.
    std::vector<Cell> SlotsNearestThePath() const;

private:
    std::optional<Cell> FirstWithKey(int key) const;

    int _columns;
    int _rows = 0;
    std::vector<Cell> _cells;
    std::vector<Cell> _path;
};

}  // namespace ks
