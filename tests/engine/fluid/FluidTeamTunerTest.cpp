// The fluid's team tuner against made-up step costs: it settles on the fastest team and spin from
// any start, is not misled by steps the system delays, by lucky steps or by a scene's drifting cost,
// and probes ever more rarely once settled.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "engine/fluid/TeamTuner.h"

namespace Engine::Fluid {
namespace {

struct Case {
    const char* name;
    std::function<double(int team)> cost;  ///< seconds per particle-step on a team
    int start, most, fastest;
};

TEST(FluidTeamTuner, SettlesOnTheFastestTeamAndProbesLessOnceSettled) {
    const Case cases[] = {
        {"fastest in the middle", [](int t) { return 1.0 + 0.1 * (t - 7) * (t - 7); }, 2, 15, 7},
        {"fastest in the middle, from the top", [](int t) { return 1.0 + 0.1 * (t - 7) * (t - 7); }, 15, 15,
         7},
        {"more is always faster", [](int t) { return 1.0 / t; }, 3, 8, 8},
        {"one is fastest", [](int t) { return 1.0 + 0.1 * t; }, 6, 8, 1},
        {"a start beyond the team is clamped", [](int t) { return 1.0 / t; }, 40, 4, 4},
    };
    for (const Case& c : cases) {
        TeamTuner tuner;
        tuner.Reset(c.start, c.most);
        int offFastest = 0;
        for (int step = 0; step < 6000; ++step) {
            const int team = tuner.Team();
            ASSERT_GE(team, 1) << c.name;
            ASSERT_LE(team, c.most) << c.name;
            if (step >= 3000 && team != c.fastest) ++offFastest;
            // Every fifth step is delayed by the system, ten times over: the tuner must see past it.
            const double delay = step % 5 == 0 ? 10.0 : 1.0;
            tuner.Record(c.cost(team) * delay * 1000.0, 1000);
        }
        EXPECT_EQ(tuner.Team(), c.fastest) << c.name;
        // Settled, a probe of eight steps comes at most every 1,024 steps in each direction.
        EXPECT_LE(offFastest, 3 * 2 * TeamTuner::kWindow) << c.name;
    }
}

TEST(FluidTeamTuner, FollowsTheFastestTeamWhenItMoves) {
    TeamTuner tuner;
    tuner.Reset(4, 12);
    int fastest = 10;
    auto cost = [&](int t) { return std::abs(t - fastest) + 1.0; };
    for (int step = 0; step < 3000; ++step) tuner.Record(cost(tuner.Team()), 1);
    EXPECT_EQ(tuner.Team(), 10);
    fastest = 3;  // e.g. other work took the machine's cores
    for (int step = 0; step < 8000; ++step) tuner.Record(cost(tuner.Team()), 1);
    EXPECT_EQ(tuner.Team(), 3);
}

TEST(FluidTeamTuner, AStepCostThatDriftsWithTheSceneFavoursNoTeam) {
    // A dam break's steps get cheaper or dearer as the water moves, by up to 15% over a window: that
    // drift must not make a slightly slower team look faster than the one kept.
    for (const double drift : {-0.02, 0.02}) {
        TeamTuner tuner;
        tuner.Reset(8, 15);
        int offFastest = 0;
        for (int step = 0; step < 400; ++step) {
            const int team = tuner.Team();
            const double cost = (1.0 + 0.02 * (team - 8) * (team - 8)) * std::exp(drift * step);
            tuner.Record(cost, 1);
            if (team != 8) ++offFastest;
        }
        EXPECT_EQ(tuner.Team(), 8) << "drift " << drift;
        EXPECT_LE(offFastest, 4 * TeamTuner::kWindow) << "drift " << drift;
    }
}

TEST(FluidTeamTuner, ATeamWhoseStepsScatterDoesNotWinOnItsLuckySteps) {
    // Beyond eight threads other work on the machine takes cores: every other step is quick, the rest
    // slow, and the typical step is slower than eight threads' steady one.
    TeamTuner tuner;
    tuner.Reset(8, 15);
    for (int step = 0; step < 2000; ++step) {
        const int team = tuner.Team();
        const double cost = team <= 8 ? 1.0 + 0.05 * (8 - team) : (step % 2 == 0 ? 0.8 : 2.0);
        tuner.Record(cost, 1);
    }
    EXPECT_EQ(tuner.Team(), 8);
}

TEST(FluidTeamTuner, KeepsTheSpinThatIsFasterAndProbesTheOtherLessOnceSettled) {
    // A long spin is a fifth faster where the cores are free and a quarter slower where other work
    // takes them; the team's own cost is the same either way.
    for (const double longFactor : {0.8, 1.25}) {
        TeamTuner tuner;
        tuner.Reset(6, 12);
        int otherSpin = 0;
        for (int step = 0; step < 6000; ++step) {
            const int team = tuner.Team();
            const bool longSpin = tuner.LongSpin();
            if (step >= 3000 && longSpin != (longFactor < 1.0)) ++otherSpin;
            const double cost = (1.0 + 0.1 * (team - 6) * (team - 6)) * (longSpin ? longFactor : 1.0);
            tuner.Record(cost, 1);
        }
        EXPECT_EQ(tuner.Team(), 6) << "long spin costs " << longFactor;
        EXPECT_EQ(tuner.LongSpin(), longFactor < 1.0) << "long spin costs " << longFactor;
        EXPECT_LE(otherSpin, 3 * 2 * TeamTuner::kWindow) << "long spin costs " << longFactor;
    }
}

TEST(FluidTeamTuner, ASingleThreadOrNoParticlesLeavesTheTeamAlone) {
    TeamTuner tuner;
    tuner.Reset(5, 1);
    for (int step = 0; step < 100; ++step) tuner.Record(1.0, 1000);
    EXPECT_EQ(tuner.Team(), 1);
    tuner.Reset(3, 8);
    for (int step = 0; step < 100; ++step) tuner.Record(1.0, 0);
    EXPECT_EQ(tuner.Team(), 3);
}

}  // namespace
}  // namespace Engine::Fluid
