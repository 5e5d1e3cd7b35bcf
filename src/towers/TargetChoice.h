#pragma once
// Which unit in a tower's range it attacks: the one that has walked furthest along the
// path, i.e. the smallest progress key. A unit that has not taken a step yet (key still
// exactly 0) is never chosen, and among equal keys the one that entered first wins.

#include <cstddef>
#include <optional>

namespace ks {

/// Index into `units` of the unit to attack, by `overlapOf(unit)`; none when no unit
/// qualifies.
template <class Range, class OverlapOf>
std::optional<std::size_t> ChooseFurthestUnit(const Range& units, OverlapOf overlapOf) {
    std::optional<std::size_t> best;
    float bestValue = 0;
    std::size_t i = 0;
    for (const auto& unit : units) {
        float value = overlapOf(unit);
        if (value < bestValue) {
            bestValue = value;
            best = i;
        }
        ++i;
    }
    return best;
}

}  // namespace ks
