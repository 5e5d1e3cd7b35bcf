#pragma once
// The engine's random generator: the same seed gives the same numbers on every
// machine and compiler (the standard distributions do not promise that).

#include <cstdint>

namespace ks {

class Random {
public:
    /// The seed a game starts with when nobody chooses one.
    static constexpr uint64_t DEFAULT_SEED = 0x5eed;
    explicit Random(uint64_t seed = DEFAULT_SEED) { SetSeed(seed); }
    void SetSeed(uint64_t seed);

    uint64_t NextU64();
    /// A whole number in [minInclusive, maxExclusive); minInclusive when the range is empty.
    int Range(int minInclusive, int maxExclusive);
    /// A number in [minInclusive, maxInclusive].
    float Range(float minInclusive, float maxInclusive);
    /// A number in [0, 1].
    float Value();

private:
    uint64_t _s[4];
};

}  // namespace ks
