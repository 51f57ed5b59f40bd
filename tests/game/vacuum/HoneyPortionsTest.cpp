// How a honey source's units are spread over its particles: at each share the particle count is the
// rounded share of the units and the particles carry them all, whole and as even as can be; a share
// that changes part-way keeps what the particles already made carry and spreads only the rest.
#include <gtest/gtest.h>

#include <algorithm>

#include "game/vacuum/HoneyPortions.h"

namespace {

using Brisklet::Game::HoneyPortions;

// Units carried by slots [from, to).
int UnitsOver(const HoneyPortions& honey, int from, int to) {
    int units = 0;
    for (int slot = from; slot < to; ++slot) units += honey.UnitsOf(slot);
    return units;
}

TEST(HoneyPortionsTest, EachShareCarriesAllTheHoneyOnItsShareOfParticles) {
    struct Case {
        int units;
        float share;
        int particles;
        int least, most;  // units a particle carries
    };
    const Case cases[] = {
        {300, 1.0f, 300, 1, 1},   {300, 0.75f, 225, 1, 2}, {300, 0.5f, 150, 2, 2},
        {1150, 0.75f, 863, 1, 2}, {1150, 0.5f, 575, 2, 2}, {7, 0.5f, 4, 1, 2},
        {1, 0.25f, 1, 1, 1},      {0, 0.5f, 0, 0, 0},      {401, 0.3f, 120, 3, 4},
    };
    for (const Case& c : cases) {
        const HoneyPortions honey(c.units, c.share);
        ASSERT_EQ(honey.SlotLimit(), c.particles) << c.units << " at " << c.share;
        EXPECT_EQ(UnitsOver(honey, 0, c.particles), c.units) << c.units << " at " << c.share;
        EXPECT_EQ(honey.UnitsFrom(0), c.units);
        for (int slot = 0; slot < c.particles; ++slot) {
            EXPECT_GE(honey.UnitsOf(slot), c.least)
                << "slot " << slot << " of " << c.units << " at " << c.share;
            EXPECT_LE(honey.UnitsOf(slot), c.most)
                << "slot " << slot << " of " << c.units << " at " << c.share;
        }
        EXPECT_EQ(honey.UnitsOf(c.particles), 0) << "a slot past the limit carries nothing";
        EXPECT_EQ(honey.UnitsFrom(c.particles), 0);
    }
}

TEST(HoneyPortionsTest, ANewSharePartWayKeepsTheMadeParticlesAndSpreadsTheRest) {
    struct Case {
        const char* what;
        float from, to;
        int used, slotsLeft;
        int particles;  // the new limit
    };
    // 400 units; the emitter's pool holds the first share's particles.
    const Case cases[] = {
        {"high to low after 150", 1.0f, 0.5f, 150, 250, 150 + 125},
        {"high to medium before any pour", 1.0f, 0.75f, 0, 400, 300},
        {"medium to low", 0.75f, 0.5f, 100, 200, 100 + 134},
        {"low up to high: only the slots the pool has left", 0.5f, 1.0f, 50, 150, 50 + 150},
        {"after every particle was made", 1.0f, 0.5f, 400, 0, 400},
    };
    for (const Case& c : cases) {
        HoneyPortions honey(400, c.from);
        const HoneyPortions before = honey;
        const int made = UnitsOver(before, 0, c.used);
        honey.Reshare(c.used, c.to, c.slotsLeft);
        EXPECT_EQ(honey.Share(), c.to) << c.what;
        ASSERT_EQ(honey.SlotLimit(), c.particles) << c.what;
        for (int slot = 0; slot < c.used; ++slot)
            ASSERT_EQ(honey.UnitsOf(slot), before.UnitsOf(slot))
                << c.what << ": slot " << slot << " was made";
        EXPECT_EQ(honey.UnitsFrom(c.used), 400 - made) << c.what;
        EXPECT_EQ(UnitsOver(honey, 0, c.particles), 400) << c.what;
        for (int slot = c.used; slot < c.particles; ++slot) ASSERT_GE(honey.UnitsOf(slot), 1) << c.what;
    }
}

TEST(HoneyPortionsTest, SharesChangingBackAndForthAndPastTheLimitStillAddUp) {
    HoneyPortions honey(1000, 1.0f);
    honey.Reshare(100, 0.5f, 900);   // 450 particles for the 900 left
    honey.Reshare(300, 0.75f, 700);  // 200 of them made (400 units); 500 units on 375
    honey.Reshare(400, 0.5f, 600);   // 100 of those made
    EXPECT_EQ(UnitsOver(honey, 0, honey.SlotLimit()), 1000);
    EXPECT_EQ(honey.UnitsOf(99), 1);
    EXPECT_EQ(honey.UnitsOf(100), 2);
    // An emitter that made a particle past the limit: that one carries nothing and nothing is left.
    const int limit = honey.SlotLimit();
    honey.Reshare(limit + 1, 1.0f, 0);
    EXPECT_EQ(honey.UnitsOf(limit), 0);
    EXPECT_EQ(honey.UnitsFrom(limit + 1), 0);
    EXPECT_EQ(UnitsOver(honey, 0, limit + 1), 1000);
}

}  // namespace
