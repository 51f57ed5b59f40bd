#pragma once
// Four packed floats for the fluid's inner loops, on the compiler's portable vector extension
// (plain SSE2 on x86-64). A loop over neighbours takes them four at a time, one per lane.
//
//   Float4 dx = Splat(x[i]) - Load4(x + j);   // candidates j .. j + 3
//   float sum = Sum4(weights * LaneMask(count - k));
//
// Lane arithmetic is exact IEEE single precision and every sum adds its lanes in a fixed order,
// so results never depend on which thread computes them.
#include <cmath>
#include <cstddef>
#include <cstring>

#include "engine/math/Vector4.h"

#if defined(__SSE__)
#include <xmmintrin.h>
#endif

namespace Engine::Fluid {

using Float4 = float __attribute__((vector_size(16)));
using Int4 = int __attribute__((vector_size(16)));

/// Four consecutive floats from p, which needs no alignment.
inline Float4 Load4(const float* p) {
    Float4 v;
    std::memcpy(&v, p, sizeof v);
    return v;
}

/// The four components of v.
inline Float4 Load4(const Vector4& v) {
    Float4 f;
    std::memcpy(&f, &v, sizeof f);
    return f;
}

/// Four consecutive ints from p, which needs no alignment.
inline Int4 LoadInt4(const int* p) {
    Int4 v;
    std::memcpy(&v, p, sizeof v);
    return v;
}

/// Writes the four lanes of v to p .. p + 3, which needs no alignment.
inline void StoreInt4(int* p, Int4 v) {
    std::memcpy(p, &v, sizeof v);
}

inline Int4 SplatInt(int s) {
    return Int4{s, s, s, s};
}

/// Four quads (x, y, z, w) read at quads + 4 * index[0] .. index[3], turned into one vector per component.
inline void GatherQuads(const float* quads, const int* index, Float4& x, Float4& y, Float4& z, Float4& w) {
    Float4 a = Load4(quads + 4 * static_cast<size_t>(index[0])),
           b = Load4(quads + 4 * static_cast<size_t>(index[1]));
    Float4 c = Load4(quads + 4 * static_cast<size_t>(index[2])),
           d = Load4(quads + 4 * static_cast<size_t>(index[3]));
    Float4 abLow = __builtin_shufflevector(a, b, 0, 4, 1, 5),
           cdLow = __builtin_shufflevector(c, d, 0, 4, 1, 5);
    Float4 abHigh = __builtin_shufflevector(a, b, 2, 6, 3, 7),
           cdHigh = __builtin_shufflevector(c, d, 2, 6, 3, 7);
    x = __builtin_shufflevector(abLow, cdLow, 0, 1, 4, 5);
    y = __builtin_shufflevector(abLow, cdLow, 2, 3, 6, 7);
    z = __builtin_shufflevector(abHigh, cdHigh, 0, 1, 4, 5);
    w = __builtin_shufflevector(abHigh, cdHigh, 2, 3, 6, 7);
}

/// The same value in every lane.
inline Float4 Splat(float s) {
    return Float4{s, s, s, s};
}

/// 1 in the first `lanes` lanes and 0 in the others (one compare of all four lanes, no branches).
inline Float4 LaneMask(int lanes) {
    const Int4 inside = SplatInt(lanes) > Int4{0, 1, 2, 3};
    // A cast between vectors of one size reinterprets the bits (std::bit_cast is missing from
    // emscripten's library).
    return reinterpret_cast<Float4>(inside & reinterpret_cast<Int4>(Splat(1.0f)));
}

/// Lane-wise a > b ? a : b.
inline Float4 Max(Float4 a, Float4 b) {
#if defined(__SSE__)
    return _mm_max_ps(a, b);
#else
    return a > b ? a : b;
#endif
}

/// Bit l set when a[l] < b[l].
inline unsigned LessMask(Float4 a, Float4 b) {
#if defined(__SSE__)
    return static_cast<unsigned>(_mm_movemask_ps(_mm_cmplt_ps(a, b)));
#else
    return (a[0] < b[0] ? 1u : 0u) | (a[1] < b[1] ? 2u : 0u) | (a[2] < b[2] ? 4u : 0u) |
           (a[3] < b[3] ? 8u : 0u);
#endif
}

/// Lane-wise square root (correctly rounded, like std::sqrt).
inline Float4 Sqrt(Float4 v) {
#if defined(__SSE__)
    return _mm_sqrt_ps(v);
#else
    return Float4{std::sqrt(v[0]), std::sqrt(v[1]), std::sqrt(v[2]), std::sqrt(v[3])};
#endif
}

/// (lane 0 + lane 1) + (lane 2 + lane 3).
inline float Sum4(Float4 v) {
    return (v[0] + v[1]) + (v[2] + v[3]);
}

}  // namespace Engine::Fluid
