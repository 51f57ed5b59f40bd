// The neighbour loops on eight lanes. The build compiles this file alone for AVX2 and FMA (on
// x86-64); PassKernels::ForThisMachine calls into it only on a processor that has them.
#include "engine/fluid/PassKernels.h"

#if defined(__AVX2__) && defined(__FMA__)
#include <immintrin.h>

#include "engine/fluid/NeighbourLoops.h"

namespace Engine::Fluid {

namespace {

using Float8 = float __attribute__((vector_size(32)));

struct Lanes8 {
    using V = Float8;
    static constexpr int kWidth = 8;

    static V Splat(float s) { return _mm256_set1_ps(s); }
    static V Max(V a, V b) { return _mm256_max_ps(a, b); }
    static V Sqrt(V v) { return _mm256_sqrt_ps(v); }
    /// Lanes added in a fixed order: the halves lane by lane, then lanes 0 + 2 and 1 + 3, then those two.
    static float Sum(V v) {
        __m128 s = _mm_add_ps(_mm256_castps256_ps128(v), _mm256_extractf128_ps(v, 1));
        __m128 pairs = _mm_add_ps(s, _mm_movehl_ps(s, s));  // (0 + 2), (1 + 3)
        return _mm_cvtss_f32(_mm_add_ss(pairs, _mm_shuffle_ps(pairs, pairs, 1)));
    }
    /// Sum of each of four vectors, each added as Sum adds it.
    static __m128 Sums(V a, V b, V c, V d) {
        auto fold = [](V v) { return _mm_add_ps(_mm256_castps256_ps128(v), _mm256_extractf128_ps(v, 1)); };
        __m128 fa = fold(a), fb = fold(b), fc = fold(c), fd = fold(d);
        // (0 + 2), (1 + 3) of a then b, and of c then d; then the two pairs of each added.
        __m128 ab = _mm_add_ps(_mm_movelh_ps(fa, fb), _mm_movehl_ps(fb, fa));
        __m128 cd = _mm_add_ps(_mm_movelh_ps(fc, fd), _mm_movehl_ps(fd, fc));
        return _mm_add_ps(_mm_shuffle_ps(ab, cd, _MM_SHUFFLE(2, 0, 2, 0)),
                          _mm_shuffle_ps(ab, cd, _MM_SHUFFLE(3, 1, 3, 1)));
    }
    static V FirstLanes(int lanes) {
        __m256i inside =
            _mm256_cmpgt_epi32(_mm256_set1_epi32(lanes), _mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7));
        return _mm256_and_ps(_mm256_castsi256_ps(inside), _mm256_set1_ps(1.0f));
    }
    /// Eight quads: lanes 0..3 in the low halves and 4..7 in the high halves, then a 4x4 transpose per half.
    static void GatherQuads(const float* quads, const int* index, V& x, V& y, V& z, V& w) {
        auto pair = [&](int low, int high) {
            __m128 a = _mm_loadu_ps(quads + 4 * static_cast<size_t>(index[low]));
            __m128 b = _mm_loadu_ps(quads + 4 * static_cast<size_t>(index[high]));
            return _mm256_insertf128_ps(_mm256_castps128_ps256(a), b, 1);
        };
        __m256 a = pair(0, 4), b = pair(1, 5), c = pair(2, 6), d = pair(3, 7);
        __m256 abLow = _mm256_unpacklo_ps(a, b), cdLow = _mm256_unpacklo_ps(c, d);
        __m256 abHigh = _mm256_unpackhi_ps(a, b), cdHigh = _mm256_unpackhi_ps(c, d);
        x = _mm256_shuffle_ps(abLow, cdLow, _MM_SHUFFLE(1, 0, 1, 0));
        y = _mm256_shuffle_ps(abLow, cdLow, _MM_SHUFFLE(3, 2, 3, 2));
        z = _mm256_shuffle_ps(abHigh, cdHigh, _MM_SHUFFLE(1, 0, 1, 0));
        w = _mm256_shuffle_ps(abHigh, cdHigh, _MM_SHUFFLE(3, 2, 3, 2));
    }
};

constexpr PassKernels kWide = MakePassKernels<Lanes8>();

}  // namespace

const PassKernels* WidePassKernels() {
    return &kWide;
}

}  // namespace Engine::Fluid

#else

namespace Engine::Fluid {

const PassKernels* WidePassKernels() {
    return nullptr;
}

}  // namespace Engine::Fluid

#endif
