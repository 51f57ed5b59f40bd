#pragma once
// One shared, seedable source of random numbers. The same seed gives the same
// sequence on every platform (the generator and the range mapping are ours).

#include <cstdint>

namespace Engine {

class Random {
public:
    /// Restarts the shared sequence from seed.
    static void InitState(uint64_t seed);
    /// Uniform integer in [minInclusive, maxExclusive); returns minInclusive when the range is empty.
    static int Range(int minInclusive, int maxExclusive);
    /// Uniform float in [minInclusive, maxInclusive].
    static float Range(float minInclusive, float maxInclusive);
    /// Uniform float in [0, 1].
    static float Value();
};

}  // namespace Engine
