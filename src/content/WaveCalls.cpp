#include "content/WaveCalls.h"

#include <cstddef>

namespace ks {

int WaveCalls::CalledUnits(std::vector<int> counts, const std::vector<int>& levels) {
    const int n = static_cast<int>(counts.size());
    int current = 0, start = 0, block = n, called = 0, total = 0;
    for (int step = 0; step < 10'000'000; ++step) {
        if (current >= n) {
            // Past the end: another burst if this one called anyone.
            if (called == 0)
                return total;
            called = 0;
            current = start;
            continue;
        }
        int& count = counts[static_cast<std::size_t>(current)];
        if (levels[static_cast<std::size_t>(current)] == 0) {
            if (count > 0) {
                --count;
                ++total;
                ++called;
            }
            ++current;
        } else if (count > 0) {
            --count;
            ++total;
            called = 0;
            block = current;
            current = start;
        } else if (called != 0) {
            called = 0;
            block = current;
            current = start;
        } else if (block + 1 < n) {
            // Everything up to the block is used up: bursts now begin after it.
            start = block + 1;
            block = n;
            current = start;
        } else {
            return total;
        }
    }
    return -1;
}

}  // namespace ks
