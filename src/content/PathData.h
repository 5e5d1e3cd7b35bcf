#pragma once
// A battle map: its cell codes row by row, seven to a row. "0" is a build slot, "2"
// floor, and any other code a floor cell that is also a waypoint ("A" first, "B" next...).

#include <string>
#include <vector>

namespace ks {

struct PathData {
    std::string number;
    std::vector<std::string> path;

    bool operator==(const PathData&) const = default;
};

}  // namespace ks
