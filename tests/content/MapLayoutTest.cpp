#include "content/MapLayout.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

namespace ks {
namespace {

// Cells from space-separated codes; "." stands for an empty cell.
std::vector<std::string> Codes(const std::string& text) {
    std::vector<std::string> codes;
    std::istringstream in(text);
    for (std::string code; in >> code;)
        codes.push_back(code == "." ? "" : code);
    return codes;
}

std::string Codes(const std::vector<MapLayout::Cell>& cells,
                  const std::vector<std::string>& codes) {
    std::string out;
    for (const auto& cell : cells)
        out += (out.empty() ? "" : " ") + codes[static_cast<size_t>(cell.index)];
    return out;
}

std::vector<int> Indices(const std::vector<MapLayout::Cell>& cells) {
    std::vector<int> out;
    for (const auto& cell : cells)
        out.push_back(cell.index);
    return out;
}

TEST(MapLayout, ReadsSlotsPathWalkAndNearnessFromTheCodes) {
    struct Case {
        const char* what;
        const char* codes;
        int rows;
        bool wholeRows;
        const char* path;  // waypoint codes in path order
        const char* walk;  // what units walk, from the entry on
        std::vector<int> nextToPath;
        std::vector<int> nearestSlots;  // the first few, nearest first
    };
    const std::vector<Case> cases = {
        {"a straight column: the slots beside it first, in the map's order",
         "0 A 0 0 0 0 0  0 2 0 0 0 0 0  0 B 0 0 0 0 0",
         3,
         true,
         "A B",
         "A B",
         {0, 2, 7, 9, 14, 16},
         {0, 2, 7, 9, 14, 16, 3, 10}},
        {"the path follows the codes, not the cells: C listed first still comes last",
         "C 0 0 0 0 0 0  2 0 0 0 0 0 0  B 2 A 0 0 0 0",
         3,
         true,
         "A B C",
         "A B C",
         {1, 8, 9, 10, 17},
         {1, 8, 9, 17, 10}},
        {"a code before A is on the path but never walked; an empty cell is floor",
         "1 . A 0 0 0 0  0 0 B 0 0 0 0",
         2,
         true,
         "1 A B",
         "A B",
         {3, 8, 10},
         {3, 8, 10, 4, 7}},
        {"without an entry nothing is walked; a short last row still counts",
         "0 B 0 0 0 0 0  0",
         2,
         false,
         "B",
         "",
         {},
         {}},
    };
    for (const Case& c : cases) {
        const std::vector<std::string> codes = Codes(c.codes);
        const MapLayout layout(codes);
        EXPECT_EQ(layout.Rows(), c.rows) << c.what;
        EXPECT_EQ(layout.WholeRows(), c.wholeRows) << c.what;
        EXPECT_EQ(Codes(layout.Path(), codes), c.path) << c.what;
        EXPECT_EQ(Codes(layout.Walk(), codes), c.walk) << c.what;
        std::vector<int> next;
        for (const auto& cell : layout.Cells())
            if (layout.IsNextToPath(cell))
                next.push_back(cell.index);
        EXPECT_EQ(next, c.nextToPath) << c.what;
        std::vector<int> nearest = Indices(layout.SlotsNearestThePath());
        nearest.resize(std::min(nearest.size(), c.nearestSlots.size()));
        EXPECT_EQ(nearest, c.nearestSlots) << c.what;
    }
}

}  // namespace
}  // namespace ks
