#pragma once
// Four-lane operations for the fluid's neighbour loops (see NeighbourLoops.h), on Float4.
#include "engine/fluid/Float4.h"

namespace Engine::Fluid {

struct Lanes4 {
    using V = Float4;
    static constexpr int kWidth = 4;

    static V Splat(float s) { return Fluid::Splat(s); }
    static V Max(V a, V b) { return Fluid::Max(a, b); }
    static V Sqrt(V v) { return Fluid::Sqrt(v); }
    static float Sum(V v) { return Sum4(v); }
    /// Sum of each of four vectors, each added as Sum adds it.
    static V Sums(V a, V b, V c, V d) {
        V ab = __builtin_shufflevector(a, b, 0, 2, 4, 6) + __builtin_shufflevector(a, b, 1, 3, 5, 7);
        V cd = __builtin_shufflevector(c, d, 0, 2, 4, 6) + __builtin_shufflevector(c, d, 1, 3, 5, 7);
        return __builtin_shufflevector(ab, cd, 0, 2, 4, 6) + __builtin_shufflevector(ab, cd, 1, 3, 5, 7);
    }
    static V FirstLanes(int lanes) { return LaneMask(lanes); }
    static void GatherQuads(const float* quads, const int* index, V& x, V& y, V& z, V& w) {
        Fluid::GatherQuads(quads, index, x, y, z, w);
    }
};

}  // namespace Engine::Fluid
