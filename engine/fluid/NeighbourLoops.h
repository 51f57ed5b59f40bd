#pragma once
// The neighbour loops of the fluid passes, written once for any lane width. L supplies the
// vector type V (a compiler vector of kWidth floats) and its operations: Splat, Max, Sqrt,
// LessMask, Sum, FirstLanes and GatherQuads. Included by the files that compile the loops for
// one width; it uses no library templates, so nothing compiled for wider lanes is shared with
// code built for any processor.
#include "engine/fluid/PassKernels.h"

namespace Engine::Fluid {

// Each file that includes this header gets its own copy of the helpers, compiled for its lanes.
namespace Loops {
namespace {

constexpr float kTinyDistance = 1e-9f;

inline float Positive(float v) {
    return v > 0.0f ? v : 0.0f;
}

inline const float* Quad(const float* quads, int i) {
    return quads + 4 * static_cast<size_t>(i);
}

inline float* Quad(float* quads, int i) {
    return quads + 4 * static_cast<size_t>(i);
}

}  // namespace
}  // namespace Loops

/// Densities and multipliers; with kGradients also the multipliers' scale for the substep.
template <typename L, bool kGradients>
void DensityRows(const DensityJob& job, int begin, int end) {
    using V = typename L::V;
    constexpr int kWidth = L::kWidth;
    const float h = job.kernelRadius, h2 = h * h, self = h2 * h2 * h2, gs = job.gradientScale;
    for (int i = begin; i < end; ++i) {
        const int* list = job.lists.entries + job.lists.starts[i];
        const int count = job.lists.counts[i];
        const float* pi = Loops::Quad(job.points, i);
        const V xi = L::Splat(pi[0]), yi = L::Splat(pi[1]), zi = L::Splat(pi[2]);
        V sumW{}, gx{}, gy{}, gz{}, sumSq{};
        auto group = [&](int k, V valid) {
            V x, y, z, unused;
            L::GatherQuads(job.points, list + k, x, y, z, unused);
            V dx = xi - x, dy = yi - y, dz = zi - z;
            V r2 = dx * dx + dy * dy + dz * dz;
            V q = L::Max(L::Splat(h2) - r2, V{}) * valid;
            sumW += q * q * q;
            if constexpr (kGradients) {
                V r = L::Sqrt(r2);
                V t = L::Max(L::Splat(h) - r, V{}) * valid;
                V gm = L::Splat(gs) * t * t;
                V c = gm / L::Max(r, L::Splat(Loops::kTinyDistance));
                gx -= c * dx, gy -= c * dy, gz -= c * dz;
                sumSq += gm * gm;
            }
        };
        // Full groups need no lane mask; only the last, padded one does.
        int k = 0;
        for (; k + kWidth <= count; k += kWidth) group(k, L::Splat(1.0f));
        if (k < count) group(k, L::FirstLanes(count - k));
        if constexpr (kGradients) {
            float x = L::Sum(gx), y = L::Sum(gy), z = L::Sum(gz);
            job.lambdaScale[i] = 1.0f / (x * x + y * y + z * z + L::Sum(sumSq) + job.epsilon);
        }
        float density = (self + L::Sum(sumW)) * job.densityNorm;
        float* out = Loops::Quad(job.pointsWithLambda, i);
        out[0] = pi[0], out[1] = pi[1], out[2] = pi[2];
        // The multiplier goes out in units of the gradient kernel, as the corrections use it.
        out[3] = -Loops::Positive(density - 1.0f) * job.lambdaScale[i] * gs;
        job.density[i] = density * job.restDensity;
    }
}

/// Each particle's point moved by its density correction (before any collider pushes it).
template <typename L>
void CorrectionRows(const CorrectionJob& job, int begin, int end) {
    using V = typename L::V;
    constexpr int kWidth = L::kWidth;
    const float h = job.kernelRadius, h2 = h * h;
    const V tensileReach2 = L::Splat(job.tensileReach2);
    for (int i = begin; i < end; ++i) {
        const int* list = job.lists.entries + job.lists.starts[i];
        const int count = job.lists.counts[i];
        const float* pi = Loops::Quad(job.pointsWithLambda, i);
        const V xi = L::Splat(pi[0]), yi = L::Splat(pi[1]), zi = L::Splat(pi[2]), li = L::Splat(pi[3]);
        V ax{}, ay{}, az{};
        // Padding lanes are the particle itself: their zero offset adds nothing.
        for (int n = 0; n < count; n += kWidth) {
            V x, y, z, lambda;
            L::GatherQuads(job.pointsWithLambda, list + n, x, y, z, lambda);
            V dx = xi - x, dy = yi - y, dz = zi - z;
            V r2 = dx * dx + dy * dy + dz * dz;
            V r = L::Sqrt(r2);
            V t = L::Max(L::Splat(h) - r, V{});
            V s = li + lambda;
            // Pairs closer than the tensile distance are rare: only their groups pay for the term.
            if (L::LessMask(r2, tensileReach2) != 0) [[unlikely]] {
                V q = L::Max(L::Splat(h2) - r2, V{});
                V w = q * q * q * L::Splat(job.tensileNorm);
                V w2 = w * w;
                s -= L::Splat(job.tensileScale) * L::Max(w2 * w2 - L::Splat(1.0f), V{});
            }
            V c = s * (t * t / L::Max(r, L::Splat(Loops::kTinyDistance)));
            ax -= c * dx, ay -= c * dy, az -= c * dz;
        }
        float* out = Loops::Quad(job.corrected, i);
        out[0] = pi[0] + L::Sum(ax), out[1] = pi[1] + L::Sum(ay), out[2] = pi[2] + L::Sum(az), out[3] = 0.0f;
    }
}

/// Velocities blended towards their neighbours' weighted mean, plus cohesion, and their speeds.
template <typename L>
void ViscosityRows(const ViscosityJob& job, int begin, int end) {
    using V = typename L::V;
    constexpr int kWidth = L::kWidth;
    const float h = job.kernelRadius, h2 = h * h, self = h2 * h2 * h2;
    const bool cohesive = job.cohesion != 0.0f;
    for (int i = begin; i < end; ++i) {
        const int* list = job.lists.entries + job.lists.starts[i];
        const int count = job.lists.counts[i];
        const float* pi = Loops::Quad(job.points, i);
        const V xi = L::Splat(pi[0]), yi = L::Splat(pi[1]), zi = L::Splat(pi[2]);
        V sumW{}, bx{}, by{}, bz{}, cx{}, cy{}, cz{};
        auto group = [&](int n, V valid) {
            V x, y, z, unused;
            L::GatherQuads(job.points, list + n, x, y, z, unused);
            V dx = x - xi, dy = y - yi, dz = z - zi;
            V r2 = dx * dx + dy * dy + dz * dz;
            V q = L::Max(L::Splat(h2) - r2, V{}) * valid;
            V w = q * q * q;
            sumW += w;
            V vx, vy, vz;
            L::GatherQuads(job.velocity, list + n, vx, vy, vz, unused);
            bx += w * vx, by += w * vy, bz += w * vz;
            if (cohesive) {
                V r = L::Sqrt(r2);
                V reach = (r - L::Splat(job.spacing)) * (L::Splat(h) - r) /
                          L::Max(r, L::Splat(Loops::kTinyDistance));
                V pull = r < L::Splat(h) ? reach : V{};
                cx += pull * dx, cy += pull * dy, cz += pull * dz;
            }
        };
        int n = 0;
        for (; n + kWidth <= count; n += kWidth) group(n, L::Splat(1.0f));
        if (n < count) group(n, L::FirstLanes(count - n));
        // The blend sums w (v_j - v_i) as the sum of w v_j less the weight sum times v_i.
        const float weights = L::Sum(sumW), blend = job.viscosity / (self + weights);
        const float* vi = Loops::Quad(job.velocity, i);
        float* out = Loops::Quad(job.velocityNext, i);
        out[0] = vi[0] + blend * (L::Sum(bx) - weights * vi[0]) + job.cohesion * L::Sum(cx);
        out[1] = vi[1] + blend * (L::Sum(by) - weights * vi[1]) + job.cohesion * L::Sum(cy);
        out[2] = vi[2] + blend * (L::Sum(bz) - weights * vi[2]) + job.cohesion * L::Sum(cz);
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
