#pragma once
// What the content check asks of the diamond economy: grants on real stages, counter prices
// for every counter (the first two open from the start, so free), and enough diamonds on the
// whole road to open every counter, or the kitchen stays short for good.

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace ks {

class DiamondCheck {
public:
    struct Fault {
        std::string table, row, column, message;
    };
    /// Every fault of the grants (stage to diamonds) and the counter prices (counter to
    /// diamonds), in the order found.
    static std::vector<Fault> Faults(const std::map<int32_t, int32_t>& grants,
                                     const std::map<int32_t, int32_t>& prices);
};

}  // namespace ks
