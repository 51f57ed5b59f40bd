// The neighbour-list candidate scan on eight lanes: two groups of four per step. The build compiles
// this file alone for AVX2 without fused multiply-add (on x86-64), so its distances round as the
// four-lane scan's do; the grid calls into it only on a processor that has AVX2.
#include "engine/fluid/ListScan.h"

#if defined(__AVX2__)
#include <immintrin.h>

#include <cstdint>

namespace Engine::Fluid {

namespace {

/// For each mask of near candidates among eight, the lanes of the near ones first (a byte each)
/// and how many there are: the two groups are packed with one eight-wide permute and store.
struct Packing {
    std::uint64_t lanes[256];
    int count[256];
};

constexpr Packing MakePacking() {
    Packing table{};
    for (unsigned mask = 0; mask < 256; ++mask) {
        int count = 0;
        for (unsigned lane = 0; lane < 8; ++lane) {
            if ((mask >> lane) & 1) table.lanes[mask] |= std::uint64_t{lane} << (8 * count++);
        }
        table.count[mask] = count;
    }
    return table;
}
constexpr Packing kPacking = MakePacking();

/// The near lanes of a group of four, one candidate at a time, for a pair of groups of which one
/// ends past the last particle.
unsigned NearOneByOne(const CandidatePositions& p, int i, int j) {
    unsigned near = 0;
    for (int lane = 0; lane < 4 && j + lane < p.count; ++lane) {
        const float dx = p.x[i] - p.x[j + lane], dy = p.y[i] - p.y[j + lane], dz = p.z[i] - p.z[j + lane];
        near |= dx * dx + dy * dy + dz * dz < p.radius2 ? 1u << lane : 0u;
    }
    return near;
}

int ScanEight(const CandidatePositions& positions, int i, const CandidateGroup* group,
              const CandidateGroup* groupsEnd, int* list, int limit) {
    // A copy: the list's stores could otherwise alias the count, which every pair would then load again.
    const CandidatePositions p = positions;
    const __m256 xs = _mm256_set1_ps(p.x[i]), ys = _mm256_set1_ps(p.y[i]), zs = _mm256_set1_ps(p.z[i]);
    const __m256 r2 = _mm256_set1_ps(p.radius2);
    const __m256i self = _mm256_set1_epi32(i);
    const __m256i laneOffsets = _mm256_setr_epi32(0, 1, 2, 3, 0, 1, 2, 3);
    int found = 0;
    // The groups from a and from b, the lanes set in `lanes` (a's low four, b's high four) in runs.
    auto scanPair = [&](int a, int b, unsigned lanes) {
        const __m256i candidates =
            _mm256_add_epi32(_mm256_set_m128i(_mm_set1_epi32(b), _mm_set1_epi32(a)), laneOffsets);
        unsigned near;
        if ((a > b ? a : b) + 4 <= p.count) [[likely]] {
            auto load = [&](const float* v) {
                return _mm256_set_m128(_mm_loadu_ps(v + b), _mm_loadu_ps(v + a));
            };
            const __m256 dx = _mm256_sub_ps(xs, load(p.x)), dy = _mm256_sub_ps(ys, load(p.y));
            const __m256 dz = _mm256_sub_ps(zs, load(p.z));
            const __m256 d2 = _mm256_add_ps(_mm256_add_ps(_mm256_mul_ps(dx, dx), _mm256_mul_ps(dy, dy)),
                                            _mm256_mul_ps(dz, dz));
            near = static_cast<unsigned>(_mm256_movemask_ps(_mm256_cmp_ps(d2, r2, _CMP_LT_OQ)));
        } else {
            near = NearOneByOne(p, i, a) | NearOneByOne(p, i, b) << 4;
        }
        // The particle itself is never its own neighbour, however near.
        const unsigned itself = static_cast<unsigned>(
            _mm256_movemask_ps(_mm256_castsi256_ps(_mm256_cmpeq_epi32(candidates, self))));
        near &= lanes & ~itself;
        const __m256i order =
            _mm256_cvtepu8_epi32(_mm_cvtsi64_si128(static_cast<long long>(kPacking.lanes[near])));
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(list + (found < limit ? found : limit)),
                            _mm256_permutevar8x32_epi32(candidates, order));
        found += kPacking.count[near];
    };
    for (; groupsEnd - group >= 2; group += 2)
        scanPair(group[0].first, group[1].first, group[0].lanes | group[1].lanes << 4);
    // An odd last group is paired with itself, its second copy masked out.
    if (group != groupsEnd) scanPair(group->first, group->first, group->lanes);
    return found;
}

}  // namespace

ScanFunction WideCandidateScan() {
    return &ScanEight;
}

}  // namespace Engine::Fluid

#else

namespace Engine::Fluid {

ScanFunction WideCandidateScan() {
    return nullptr;
}

}  // namespace Engine::Fluid

#endif
