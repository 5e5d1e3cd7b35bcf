#pragma once
// What the content check asks of a wave: its three lists of one length, every unit in the
// unit table, counts above 0, delay levels 0 or 1, and a deck that, played by the
// spawner's rule, calls every unit the wave holds.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "content/WaveData.h"

namespace ks {

class WaveCheck {
public:
    struct Fault {
        std::string column;
        std::string message;
    };

    /// Every fault of a wave, in the order found; isUnit tells whether a unit number is in
    /// the unit table.
    static std::vector<Fault> Faults(const WaveData& wave,
                                     const std::function<bool(const std::string&)>& isUnit);
    /// The unit numbers the spawner calls from a wave, in calling order, as the check plays
    /// its deck; none when a count or a level is not a whole number or the three lists
    /// differ in length.
    static std::optional<std::vector<int32_t>> CalledUnits(const WaveData& wave);
};

}  // namespace ks
