// Emitters as honey sources: a nozzle that lays a pre-filled block and pours the rest of its pool,
// the count of what is alive plus still to come, and the jittered box fill.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/fluid/Solver.h"
#include "engine/fluid/Tank.h"

namespace Engine::Fluid {
namespace {

constexpr float kStep = 1.0f / 50.0f;
constexpr float kRadius = 0.07f;
constexpr float kSpacing = 2.0f * kRadius;

SolverSettings Honey() {
    SolverSettings settings;
    settings.particleRadius = kRadius;
    settings.viscosity = 0.5f;
    settings.iterations = 4;
    settings.friction = 0.5f;
    settings.cohesion = 8.0f;
    settings.threadCount = 1;
    return settings;
}

/// A hive's nozzle 1.5 m up, pointing down, over a pre-filled block on the ground.
EmitterSettings Hive(int capacity, int prefill, float rate) {
    EmitterSettings hive;
    hive.capacity = capacity;
    hive.prefill = prefill;
    hive.rate = rate;
    hive.speed = 1.5f;
    hive.nozzleRadius = 0.2f;
    hive.volumeHalfExtents = {0.3f, 0.3f, 0.3f};
    hive.volumeCentre = {0.0f, -1.2f, 0.0f};
    return hive;
}

Emitter* AddHive(Solver& solver, const EmitterSettings& settings) {
    Emitter* hive = solver.AddEmitter(settings);
    hive->SetPose({0.0f, 1.5f, 0.0f}, Quaternion::LookRotation(Vector3::Down(), Vector3::Forward()));
    return hive;
}

void RemoveAllOf(Emitter& emitter) {
    for (int slot = 0; slot < emitter.Capacity(); ++slot) emitter.RemoveParticle(slot);
}

TEST(FluidPouring, NozzleLaysItsPrefillThenPoursTheRestAndCountsBothUntilRemoved) {
    Solver solver(Honey());
    AddTank(solver, {0, 0, 0}, {1.0f, 0.5f, 1.0f});
    Emitter* hive = AddHive(solver, Hive(60, 20, 20.0f));
    EXPECT_EQ(hive->PendingCount(), 60);
    EXPECT_EQ(hive->RemainingCount(), 60);

    solver.Step(kStep);
    ASSERT_EQ(hive->ActiveCount(), 20) << "the block is laid at once; the stream starts a step later";
    for (int i = 0; i < solver.ParticleCount(); ++i) EXPECT_LT(solver.Position(i).y, 0.6f);
    EXPECT_EQ(hive->PendingCount(), 40);

    // The pour keeps its rate, and nothing is lost on the way.
    for (int step = 1; step < 50; ++step) {
        solver.Step(kStep);
        ASSERT_EQ(hive->RemainingCount(), 60) << "step " << step;
    }
    EXPECT_NEAR(hive->ActiveCount(), 40, 1);

    // Everything alive vacuumed while the nozzle still has honey: the source is not empty.
    RemoveAllOf(*hive);
    EXPECT_EQ(hive->ActiveCount(), 0);
    EXPECT_EQ(hive->RemainingCount(), hive->PendingCount());
    EXPECT_GT(hive->RemainingCount(), 15);

    for (int step = 0; step < 75; ++step) solver.Step(kStep);
    EXPECT_EQ(hive->PendingCount(), 0);
    EXPECT_EQ(hive->RemainingCount(), hive->ActiveCount());
    RemoveAllOf(*hive);
    EXPECT_EQ(hive->RemainingCount(), 0);
    for (int step = 0; step < 10; ++step) solver.Step(kStep);
    EXPECT_EQ(solver.ParticleCount(), 0) << "an emptied nozzle stays empty";
}

TEST(FluidPouring, NozzlePoursInGulpsWithRestsBetweenThem) {
    Solver solver(Honey());
    AddTank(solver, {0, 0, 0}, {1.0f, 0.5f, 1.0f});
    EmitterSettings gulps = Hive(100, 0, 50.0f);
    gulps.pourTime = 0.4f;
    gulps.restTime = 0.6f;
    Emitter* hive = AddHive(solver, gulps);
    auto countAfter = [&](float seconds) {
        for (int step = 0; step < static_cast<int>(std::lround(seconds / kStep)); ++step) solver.Step(kStep);
        return hive->ActiveCount();
    };
    // 50 per second for 0.4 s, nothing for 0.6 s, then the next gulp.
    EXPECT_NEAR(countAfter(0.4f), 20, 1);
    EXPECT_NEAR(countAfter(0.6f), 20, 1);
    EXPECT_NEAR(countAfter(0.4f), 40, 1);
    EXPECT_NEAR(countAfter(0.6f), 40, 1);
    EXPECT_EQ(hive->RemainingCount(), 100) << "resting honey is still to pour";
}

TEST(FluidPouring, VolumeCountsWhatItsBoxHoldsUntilFilledThenOnlyWhatIsAlive) {
    // A box of 0.42 m holds 3 x 3 x 3 places: the count is the smaller of that and the pool.
    struct Case {
        int capacity, laid;
    };
    for (Case c : {Case{8, 8}, Case{1000, 27}}) {
        Solver solver(Honey());
        EmitterSettings pot;
        pot.shape = EmitterShape::Volume;
        pot.capacity = c.capacity;
        pot.speed = 0.0f;
        pot.volumeHalfExtents = Vector3::One() * (1.5f * kSpacing);
        Emitter* emitter = solver.AddEmitter(pot);
        EXPECT_EQ(emitter->RemainingCount(), c.laid) << c.capacity;
        solver.Step(kStep);
        EXPECT_EQ(emitter->ActiveCount(), c.laid) << c.capacity;
        EXPECT_EQ(emitter->PendingCount(), 0) << c.capacity;
        emitter->RemoveParticle(0);
        EXPECT_EQ(emitter->RemainingCount(), c.laid - 1) << c.capacity;
    }
}

/// Share of particles whose x and z both lie within 15% of a spacing of the fill's lattice columns.
float ColumnShare(const Solver& solver, Vector3 corner) {
    int onColumn = 0;
    auto nearLattice = [](float offset) {
        float f = offset / kSpacing - std::floor(offset / kSpacing);
        return f < 0.15f || f > 0.85f;
    };
    for (int i = 0; i < solver.ParticleCount(); ++i) {
        Vector3 p = solver.Position(i) - corner;
        if (nearLattice(p.x) && nearLattice(p.z)) ++onColumn;
    }
    return static_cast<float>(onColumn) / static_cast<float>(std::max(solver.ParticleCount(), 1));
}

std::vector<Vector3> SettleBlock(float jitter, int steps, float* columnShare) {
    Solver solver(Honey());
    const Vector3 half(0.7f, 0.6f, 0.7f);
    AddTank(solver, {0, 0, 0}, half);
    EmitterSettings block;
    block.shape = EmitterShape::Volume;
    block.capacity = 400;
    block.speed = 0.0f;
    block.volumeHalfExtents = half;
    block.jitter = jitter;
    solver.AddEmitter(block)->SetPose({0.0f, half.y, 0.0f}, Quaternion::Identity());
    for (int step = 0; step < steps; ++step) solver.Step(kStep);
    std::vector<Vector3> positions;
    for (int i = 0; i < solver.ParticleCount(); ++i) positions.push_back(solver.Position(i));
    // The lattice's columns stand half a spacing in from the box's corner.
    if (columnShare)
        *columnShare = ColumnShare(solver, Vector3(-half.x, 0.0f, -half.z) + Vector3::One() * kRadius);
    return positions;
}

TEST(FluidPouring, JitteredFillIsTheSameEveryRunAndRestsOffTheGrid) {
    float gridShare = 0.0f, jitteredShare = 0.0f;
    std::vector<Vector3> laid = SettleBlock(0.3f, 1, nullptr);
    EXPECT_EQ(laid, SettleBlock(0.3f, 1, nullptr)) << "the jitter is fixed, not random per run";
    EXPECT_NE(laid, SettleBlock(0.0f, 1, nullptr));

    SettleBlock(0.0f, 250, &gridShare);
    SettleBlock(0.3f, 250, &jitteredShare);
    // At rest a block laid on the grid keeps about half of its particles on the grid's columns (a
    // random arrangement has 9%); the jittered block stays well off it.
    EXPECT_GT(gridShare, 0.4f);
    EXPECT_LT(jitteredShare, 0.75f * gridShare);
}

TEST(FluidPouring, JitterIsClampedSoNeighboursNeverStartOnTopOfEachOther) {
    std::vector<Vector3> laid = SettleBlock(5.0f, 1, nullptr);
    float closest = 1e9f;
    for (size_t i = 0; i < laid.size(); ++i)
        for (size_t j = i + 1; j < laid.size(); ++j)
            closest = std::min(closest, (laid[i] - laid[j]).Magnitude());
    EXPECT_GT(closest, 0.5f * kSpacing);
}

}  // namespace
}  // namespace Engine::Fluid
