/*
 * Stateless adapter that lets the width-generic loop templates run on Float4.
 */
#pragma once
// Four-lane operations for the fluid's neighbour loops (see NeighbourLoops.h), on Float4.
#include "engine/fluid/Float4.h"

namespace Engine::Fluid {

struct Lanes4 {
    using V = Float4;
    static constexpr int kWidth = 4;

    // Fluid:: is required: a bare Splat would find this member and call itself.
    static V Splat(float s) { return Fluid::Splat(s); }
    static V Max(V a, V b) { return Fluid::Max(a, b); }
    static V Sqrt(V v) { return Fluid::Sqrt(v); }
    static unsigned LessMask(V a, V b) { return Fluid::LessMask(a, b); }
    static float Sum(V v) { return Sum4(v); }
    // The loops pass 1 to 3: a list of 6 leaves 2 after one full group.
    static V FirstLanes(int lanes) { return LaneMask(lanes); }
    static void GatherQuads(const float* quads, const int* index, V& x, V& y, V& z, V& w) {
        Fluid::GatherQuads(quads, index, x, y, z, w);
    }
};

}  // namespace Engine::Fluid
