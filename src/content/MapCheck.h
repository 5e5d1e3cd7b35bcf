#pragma once
// What the content check asks of a map beyond what the game reads from it: whole rows,
// enough of them to fill the screen, no code but "0", "2" and single waypoint letters,
// each letter once, "A" and "B" there, the letters following the alphabet, and every walk
// from one waypoint to the next straight along a row or a column and over floor only.

#include <string>
#include <vector>

namespace ks {

class MapCheck {
public:
    /// Every fault of a map's cells, in the order found; none for a map the battle plays
    /// as its maker meant.
    static std::vector<std::string> Faults(const std::vector<std::string>& cells, int minRows);
};

}  // namespace ks
