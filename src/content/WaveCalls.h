#pragma once
// The wave spawner's calling rules, played out on a wave's counts and delay levels, to
// learn how many of its units the spawner calls. A delay level 1 entry closes a burst
// after one unit of its own; level 0 entries join every burst while they last. Some
// decks end the calling early (a level 1 entry with nothing left, met by an empty
// burst), and the content must not hold such a wave.

#include <vector>

namespace ks {

class WaveCalls {
public:
    /// Units called before the spawner stops; -1 if the rules never stop.
    static int CalledUnits(std::vector<int> counts, const std::vector<int>& levels);
};

}  // namespace ks
