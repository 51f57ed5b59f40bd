// The fluid's cell grid against a brute-force neighbour search: every pair closer than the radius
// and no other, padded lists, the same lists for any thread count, full lists that keep their
// limit and count what they dropped, cells crowded past what a list chunk cuts at once, and a
// stable cell order from any starting order and box size.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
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

TEST(FluidNeighbourGrid, AClumpWhoseCellsHaveThousandsOfCandidatesIsListedExactly) {
    // Some 2,600 particles in a box not much wider than the radius: every cell has all of them
    // within its rows, more candidates than a list chunk cuts into groups at once.
    const float radius = 0.1f;
    Cloud cloud;
    std::mt19937 random(5);
    std::uniform_real_distribution<float> offset(-0.075f, 0.075f);
    for (int p = 0; p < 2600; ++p) cloud.Add(offset(random), offset(random), offset(random));
    WorkerPool one(1), three(3);
    for (const int limit : {3000, 700}) {
        NeighbourGrid grid, other;
        Cloud sorted = SortedByCell(grid, one, cloud, radius);
        ASSERT_EQ(SortedByCell(other, three, cloud, radius).x, sorted.x);
        grid.BuildLists(one, sorted.x.data(), sorted.y.data(), sorted.z.data(), radius, limit);
        other.BuildLists(three, sorted.x.data(), sorted.y.data(), sorted.z.data(), radius, limit, 8);
        int dropped = 0;
        for (int i = 0; i < sorted.Count(); ++i) {
            std::vector<int> listed = Listed(grid, i);
            ASSERT_EQ(listed, Listed(other, i)) << "particle " << i << ", limit " << limit;
            const std::vector<int> near = BruteForce(sorted, i, radius);
            dropped += std::max(static_cast<int>(near.size()) - limit, 0);
            std::sort(listed.begin(), listed.end());
            if (limit > static_cast<int>(near.size())) {
                ASSERT_EQ(listed, near) << "particle " << i;
            } else {
                ASSERT_EQ(static_cast<int>(listed.size()), limit) << "particle " << i;
                ASSERT_TRUE(std::includes(near.begin(), near.end(), listed.begin(), listed.end()))
                    << "particle " << i;
            }
        }
        EXPECT_EQ(grid.Dropped(), dropped) << "limit " << limit;
        EXPECT_EQ(other.Dropped(), dropped) << "limit " << limit;
    }
}

TEST(FluidNeighbourGrid, OrdersByCellStablyFromAnyStartingOrderAndBoxSize) {
    // Boxes from one cell to four hundred thousand (cell numbers of 0 to 19 bits), each from a
    // shuffled order: the order found must put the cloud in cell order with equal cells in their
    // old order, which the lists' match with a brute-force search and a stable sort by cell show.
    const float radius = 0.1f;
    for (const float size : {0.04f, 1.0f, 12.0f}) {
        Cloud cloud;
        std::mt19937 random(9);
        std::uniform_real_distribution<float> at(0.0f, size);
        for (int p = 0; p < 2000; ++p) cloud.Add(at(random), at(random) * 0.5f, at(random) * 0.25f);
        WorkerPool pool(3);
        NeighbourGrid grid;
        const Cloud sorted = SortedByCell(grid, pool, cloud, radius);
        // Cells a radius high and deep, half of it wide: the sorted order is theirs, z then y then x.
        const float lowX = *std::min_element(cloud.x.begin(), cloud.x.end());
        const float lowY = *std::min_element(cloud.y.begin(), cloud.y.end());
        const float lowZ = *std::min_element(cloud.z.begin(), cloud.z.end());
        auto cell = [&](const Cloud& c, int i) {
            const size_t k = static_cast<size_t>(i);
            return std::array<int, 3>{static_cast<int>((c.z[k] - lowZ) / radius),
                                      static_cast<int>((c.y[k] - lowY) / radius),
                                      static_cast<int>((c.x[k] - lowX) * 2.0f / radius)};
        };
        std::vector<int> expected(static_cast<size_t>(cloud.Count()));
        for (int i = 0; i < cloud.Count(); ++i) expected[static_cast<size_t>(i)] = i;
        std::stable_sort(expected.begin(), expected.end(),
                         [&](int a, int b) { return cell(cloud, a) < cell(cloud, b); });
        EXPECT_TRUE(std::equal(expected.begin(), expected.end(), grid.Order().begin(), grid.Order().end()))
            << "box " << size;
        grid.BuildLists(pool, sorted.x.data(), sorted.y.data(), sorted.z.data(), radius, cloud.Count());
        for (int i = 0; i < sorted.Count(); i += 7) {
            std::vector<int> listed = Listed(grid, i);
            std::sort(listed.begin(), listed.end());
            ASSERT_EQ(listed, BruteForce(sorted, i, radius)) << "particle " << i << ", box " << size;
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
