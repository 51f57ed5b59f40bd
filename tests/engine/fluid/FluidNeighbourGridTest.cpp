// The fluid's cell grid against a brute-force neighbour search: every pair closer than the radius
// and no other, padded lists, the same lists for any thread count, and full lists that keep their
// limit and count what they dropped.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <vector>

#include "engine/fluid/ListScan.h"
#include "engine/fluid/NeighbourGrid.h"

namespace Engine::Fluid {
namespace {

struct Cloud {
    std::vector<float> x, y, z;
    void Add(float px, float py, float pz) { x.push_back(px), y.push_back(py), z.push_back(pz); }
    int Count() const { return static_cast<int>(x.size()); }
};

/// Sorts the cloud by cell as the solver does: the grid's order, then the arrays moved into it.
Cloud SortedByCell(NeighbourGrid& grid, WorkerPool& pool, const Cloud& cloud, float radius) {
    grid.Sort(pool, cloud.x.data(), cloud.y.data(), cloud.z.data(), cloud.Count(), radius);
    Cloud sorted;
    for (int old : grid.Order())
        sorted.Add(cloud.x[static_cast<size_t>(old)], cloud.y[static_cast<size_t>(old)],
                   cloud.z[static_cast<size_t>(old)]);
    return sorted;
}

std::vector<int> BruteForce(const Cloud& c, int i, float radius) {
    std::vector<int> near;
    size_t a = static_cast<size_t>(i);
    for (int j = 0; j < c.Count(); ++j) {
        size_t b = static_cast<size_t>(j);
        float dx = c.x[a] - c.x[b], dy = c.y[a] - c.y[b], dz = c.z[a] - c.z[b];
        if (j != i && dx * dx + dy * dy + dz * dz < radius * radius) near.push_back(j);
    }
    return near;
}

std::vector<int> Listed(const NeighbourGrid& grid, int i) {
    return {grid.List(i), grid.List(i) + grid.Count(i)};
}

/// A fluid-like cloud: a jittered block, a loose spray around it, a coincident pair and a far stray.
Cloud Splash() {
    Cloud cloud;
    std::mt19937 random(7);
    std::uniform_real_distribution<float> jitter(-0.012f, 0.012f), spray(-0.6f, 0.6f);
    for (int k = 0; k < 12; ++k) {
        for (int j = 0; j < 15; ++j) {
            for (int i = 0; i < 12; ++i)
                cloud.Add(i * 0.05f + jitter(random), j * 0.045f + jitter(random),
                          k * 0.05f + jitter(random));
        }
    }
    for (int s = 0; s < 300; ++s) cloud.Add(0.3f + spray(random), 0.3f + spray(random), 0.3f + spray(random));
    cloud.Add(0.2f, 0.2f, 0.2f);
    cloud.Add(0.2f, 0.2f, 0.2f);
    cloud.Add(7.0f, -3.0f, 2.0f);
    return cloud;
}

TEST(FluidNeighbourGrid, ListsHoldExactlyTheParticlesWithinTheRadiusForAnyThreadCountAndPadding) {
    const float radius = 0.1f;
    Cloud cloud = Splash();
    WorkerPool one(1), three(3);
    NeighbourGrid grid, other;
    Cloud sorted = SortedByCell(grid, one, cloud, radius);
    Cloud sortedOther = SortedByCell(other, three, cloud, radius);
    ASSERT_EQ(sorted.x, sortedOther.x);
    grid.BuildLists(one, sorted.x.data(), sorted.y.data(), sorted.z.data(), radius, 200);
    other.BuildLists(three, sorted.x.data(), sorted.y.data(), sorted.z.data(), radius, 200, 8);
    EXPECT_EQ(grid.Dropped(), 0);

    size_t pairs = 0;
    for (int i = 0; i < sorted.Count(); ++i) {
        std::vector<int> listed = Listed(grid, i);
        ASSERT_EQ(listed, Listed(other, i)) << "particle " << i;
        std::sort(listed.begin(), listed.end());
        ASSERT_EQ(listed, BruteForce(sorted, i, radius)) << "particle " << i;
        pairs += listed.size();
        // Padding up to a multiple of four (or eight) names the particle itself.
        for (int k = grid.Count(i); k % 4 != 0; ++k) EXPECT_EQ(grid.List(i)[k], i);
        for (int k = other.Count(i); k % 8 != 0; ++k) EXPECT_EQ(other.List(i)[k], i);
    }
    EXPECT_GT(pairs, 20u * static_cast<size_t>(sorted.Count()) / 2);  // the block is dense
}

TEST(FluidNeighbourGrid, FullListsKeepTheLimitAndCountTheNeighboursTheyDrop) {
    const float radius = 0.1f;
    const int limit = 10;
    Cloud cloud;
    std::mt19937 random(3);
    std::uniform_real_distribution<float> offset(-0.02f, 0.02f);
    for (int p = 0; p < 40; ++p)
        cloud.Add(offset(random), offset(random), offset(random));  // all mutual neighbours
    WorkerPool pool(2);
    NeighbourGrid grid;
    Cloud sorted = SortedByCell(grid, pool, cloud, radius);
    grid.BuildLists(pool, sorted.x.data(), sorted.y.data(), sorted.z.data(), radius, limit);
    EXPECT_EQ(grid.Dropped(), 40 * (39 - limit));
    for (int i = 0; i < sorted.Count(); ++i) {
        ASSERT_EQ(grid.Count(i), limit);
        std::vector<int> listed = Listed(grid, i);
        std::sort(listed.begin(), listed.end());
        EXPECT_EQ(std::adjacent_find(listed.begin(), listed.end()), listed.end());
        for (int j : listed) {
            EXPECT_NE(j, i);
            EXPECT_GE(j, 0);
            EXPECT_LT(j, sorted.Count());
        }
    }
}

// The eight-lane scan takes groups two at a time: each group keeps to its own four candidates,
// whether its pair is full, ends past the last particle or is missing (an odd last group).
TEST(FluidNeighbourGrid, EightLaneScanFindsWhatEachGroupHoldsWithinTheRadius) {
#if defined(__x86_64__)
    const bool wide = __builtin_cpu_supports("avx2");
#else
    const bool wide = false;
#endif
    const ScanFunction scan = WideCandidateScan();
    if (!wide || !scan) GTEST_SKIP() << "no eight-lane scan on this processor";
    Cloud cloud;
    std::mt19937 random(11);
    std::uniform_real_distribution<float> offset(-0.08f, 0.08f);
    for (int p = 0; p < 45; ++p) cloud.Add(offset(random), offset(random), offset(random));
    const float radius = 0.1f;
    const CandidatePositions positions{cloud.x.data(), cloud.y.data(), cloud.z.data(), cloud.Count(),
                                       radius * radius};
    const std::vector<std::vector<CandidateGroup>> cases = {
        {{0, 15u}, {4, 15u}, {8, 15u}},  // odd: the last group alone
        {{2, 15u}, {41, 15u}},           // a full group paired with one ending past the last particle
        {{41, 15u}, {3, 15u}},           // the other way round
        {{40, 7u}, {12, 1u}, {30, 12u}, {44, 1u}},
        {{10, 15u}, {10, 15u}},  // the same candidates twice are listed twice
    };
    for (size_t c = 0; c < cases.size(); ++c) {
        const std::vector<CandidateGroup>& groups = cases[c];
        for (int i : {0, 3, 11, 42, 44}) {
            std::vector<int> expected;
            for (const CandidateGroup& group : groups) {
                for (int lane = 0; lane < 4 && group.first + lane < cloud.Count(); ++lane) {
                    const int j = group.first + lane;
                    const size_t a = static_cast<size_t>(i), b = static_cast<size_t>(j);
                    const float dx = cloud.x[a] - cloud.x[b], dy = cloud.y[a] - cloud.y[b],
                                dz = cloud.z[a] - cloud.z[b];
                    if ((group.lanes >> lane & 1u) && j != i && dx * dx + dy * dy + dz * dz < radius * radius)
                        expected.push_back(j);
                }
            }
            std::vector<int> list(64 + 8, -1);
            const int found =
                scan(positions, i, groups.data(), groups.data() + groups.size(), list.data(), 64);
            list.resize(static_cast<size_t>(found));
            EXPECT_EQ(list, expected) << "case " << c << ", particle " << i;
        }
    }
}

}  // namespace
}  // namespace Engine::Fluid
