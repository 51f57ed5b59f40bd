#pragma once
// The neighbour loops of the fluid passes, written once for any lane width. L supplies the
// vector type V (a compiler vector of kWidth floats) and its operations: Splat, Max, Sqrt,
// Sum, Sums (four sums at once, as Sum adds them), FirstLanes and GatherQuads. Included by the
// files that compile the loops for one width; it uses no library templates, so nothing compiled for wider
// lanes is shared with code built for any processor.
#include "engine/fluid/PassKernels.h"

namespace Engine::Fluid {

// Each file that includes this header gets its own copy of the helpers, compiled for its lanes.
namespace Loops {
namespace {

constexpr float kTinyDistance = 1e-9f;

inline const float* Quad(const float* quads, int i) {
    return quads + 4 * static_cast<size_t>(i);
}

inline float* Quad(float* quads, int i) {
    return quads + 4 * static_cast<size_t>(i);
}

}  // namespace
}  // namespace Loops

/// One group of a particle's neighbours, a lane each: their list entries, the offsets from them to
/// the particle, their squared distances and the w of their quads.
template <typename V>
struct NeighbourGroup {
    const int* entries;
    V dx, dy, dz, r2, w;
};

/// Calls visit(group, valid) for each group of kWidth entries of particle i's list, where quads holds
/// the points and (x, y, z) is particle i's; with kMaskPadding valid is 1 in the lanes that name a
/// neighbour and 0 in the padding of the last group, without it valid is 1 and the padding must add
/// nothing by itself.
template <typename L, bool kMaskPadding, typename Visit>
void ForEachNeighbourGroup(const NeighbourLists& lists, const float* quads, int i, Visit&& visit) {
    using V = typename L::V;
    const int* list = lists.entries + lists.starts[i];
    const int count = lists.counts[i];
    const float* pi = Loops::Quad(quads, i);
    const V xi = L::Splat(pi[0]), yi = L::Splat(pi[1]), zi = L::Splat(pi[2]);
    auto group = [&](int k, V valid) {
        NeighbourGroup<V> g;
        g.entries = list + k;
        V x, y, z;
        L::GatherQuads(quads, list + k, x, y, z, g.w);
        g.dx = xi - x, g.dy = yi - y, g.dz = zi - z;
        g.r2 = g.dx * g.dx + g.dy * g.dy + g.dz * g.dz;
        visit(g, valid);
    };
    if constexpr (kMaskPadding) {
        int k = 0;
        for (; k + L::kWidth <= count; k += L::kWidth) group(k, L::Splat(1.0f));
        if (k < count) group(k, L::FirstLanes(count - k));
    } else {
        // One loop for full and partial groups: a particle's list ends with one exit branch, not two.
        for (int k = 0; k < count; k += L::kWidth) group(k, L::Splat(1.0f));
    }
}

/// v > 0 ? v : 0 without a branch: about half the particles of a resting fluid sit on either side.
template <typename L>
float Positive(float v) {
    return L::Max(L::Splat(v), typename L::V{})[0];
}

/// Densities and multipliers; with kGradients also the multipliers' scale for the substep.
template <typename L, bool kGradients>
void DensityRows(const DensityJob& job, int begin, int end) {
    using V = typename L::V;
    const float h = job.kernelRadius, h2 = h * h, self = h2 * h2 * h2, gs = job.gradientScale;
    for (int i = begin; i < end; ++i) {
        V sumW{}, gx{}, gy{}, gz{}, sumSq{};
        // Padding lanes are the particle itself and must not add its own weight again.
        ForEachNeighbourGroup<L, true>(job.lists, job.points, i, [&](const NeighbourGroup<V>& g, V valid) {
            V q = L::Max(L::Splat(h2) - g.r2, V{}) * valid;
            sumW += q * q * q;
            if constexpr (kGradients) {
                V r = L::Sqrt(g.r2);
                V t = L::Max(L::Splat(h) - r, V{}) * valid;
                V gm = L::Splat(gs) * t * t;
                V c = gm / L::Max(r, L::Splat(Loops::kTinyDistance));
                gx -= c * g.dx, gy -= c * g.dy, gz -= c * g.dz;
                sumSq += gm * gm;
            }
        });
        if constexpr (kGradients) {
            const auto g = L::Sums(gx, gy, gz, sumSq);
            job.lambdaScale[i] = 1.0f / (g[0] * g[0] + g[1] * g[1] + g[2] * g[2] + g[3] + job.epsilon);
        }
        float density = (self + L::Sum(sumW)) * job.densityNorm;
        const float* pi = Loops::Quad(job.points, i);
        float* out = Loops::Quad(job.pointsWithLambda, i);
        out[0] = pi[0], out[1] = pi[1], out[2] = pi[2];
        // The multiplier goes out in units of the gradient kernel, as the corrections use it.
        out[3] = -Positive<L>(density - 1.0f) * job.lambdaScale[i] * gs;
        job.density[i] = density * job.restDensity;
    }
}

/// Each particle's point moved by its density correction (before any collider pushes it).
template <typename L>
void CorrectionRows(const CorrectionJob& job, int begin, int end) {
    using V = typename L::V;
    const float h = job.kernelRadius, h2 = h * h;
    for (int i = begin; i < end; ++i) {
        const float* pi = Loops::Quad(job.pointsWithLambda, i);
        const V li = L::Splat(pi[3]);
        V ax{}, ay{}, az{};
        // Padding lanes are the particle itself: their zero offset adds nothing.
        ForEachNeighbourGroup<L, false>(
            job.lists, job.pointsWithLambda, i, [&](const NeighbourGroup<V>& g, V) {
                V r = L::Sqrt(g.r2);
                V t = L::Max(L::Splat(h) - r, V{});
                V s = li + g.w;  // the pair's multipliers
                // The tensile term, zero beyond the tensile distance, is paid by every group: a branch on
                // whether a group has a pair that close mispredicts too often in a compressed fluid.
                V q = L::Max(L::Splat(h2) - g.r2, V{});
                V w = q * q * q * L::Splat(job.tensileNorm);
                V w2 = w * w;
                s -= L::Splat(job.tensileScale) * L::Max(w2 * w2 - L::Splat(1.0f), V{});
                V c = s * (t * t / L::Max(r, L::Splat(Loops::kTinyDistance)));
                ax -= c * g.dx, ay -= c * g.dy, az -= c * g.dz;
            });
        const auto a = L::Sums(ax, ay, az, V{});
        float* out = Loops::Quad(job.corrected, i);
        out[0] = pi[0] + a[0], out[1] = pi[1] + a[1], out[2] = pi[2] + a[2], out[3] = 0.0f;
    }
}

/// Velocities blended towards their neighbours' weighted mean, plus cohesion, and their speeds.
template <typename L>
void ViscosityRows(const ViscosityJob& job, int begin, int end) {
    using V = typename L::V;
    const float h = job.kernelRadius, h2 = h * h, self = h2 * h2 * h2;
    const bool cohesive = job.cohesion != 0.0f;
    for (int i = begin; i < end; ++i) {
        V sumW{}, bx{}, by{}, bz{}, cx{}, cy{}, cz{};
        ForEachNeighbourGroup<L, true>(job.lists, job.points, i, [&](const NeighbourGroup<V>& g, V valid) {
            V q = L::Max(L::Splat(h2) - g.r2, V{}) * valid;
            V w = q * q * q;
            sumW += w;
            V vx, vy, vz, unused;
            L::GatherQuads(job.velocity, g.entries, vx, vy, vz, unused);
            bx += w * vx, by += w * vy, bz += w * vz;
            if (cohesive) {
                // The offsets point from the neighbours to the particle: the pull goes against them.
                V r = L::Sqrt(g.r2);
                V reach = (r - L::Splat(job.spacing)) * (L::Splat(h) - r) /
                          L::Max(r, L::Splat(Loops::kTinyDistance));
                V pull = r < L::Splat(h) ? reach : V{};
                cx -= pull * g.dx, cy -= pull * g.dy, cz -= pull * g.dz;
            }
        });
        // The blend sums w (v_j - v_i) as the sum of w v_j less the weight sum times v_i.
        const auto b = L::Sums(bx, by, bz, sumW), c = L::Sums(cx, cy, cz, V{});
        const float weights = b[3], blend = job.viscosity / (self + weights);
        const float* vi = Loops::Quad(job.velocity, i);
        float* out = Loops::Quad(job.velocityNext, i);
        out[0] = vi[0] + blend * (b[0] - weights * vi[0]) + job.cohesion * c[0];
        out[1] = vi[1] + blend * (b[1] - weights * vi[1]) + job.cohesion * c[1];
        out[2] = vi[2] + blend * (b[2] - weights * vi[2]) + job.cohesion * c[2];
        out[3] = 0.0f;
        job.speed[i] = __builtin_sqrtf(out[0] * out[0] + out[1] * out[1] + out[2] * out[2]);
    }
}

/// The table of one lane width's loops.
template <typename L>
constexpr PassKernels MakePassKernels() {
    return {L::kWidth, &DensityRows<L, true>, &DensityRows<L, false>, &CorrectionRows<L>, &ViscosityRows<L>};
}

}  // namespace Engine::Fluid
