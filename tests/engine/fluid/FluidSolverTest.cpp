// Behaviour of the fluid solver core: settling, pouring, moving report-only contacts, overlap at
// start, determinism across thread counts and a step without allocations.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>

#include "engine/fluid/Solver.h"
#include "engine/fluid/Tank.h"
#include "tests/support/CountingAllocator.h"

namespace Engine::Fluid {
namespace {

// The bounds start inverted, so the first particle measured replaces both corners. With no
// particles they stay at 1e9 and -1e9, and a bound check such as max.x > 0 then fails instead of
// passing on a zero.
struct Stats {
    float meanDensity = 0, maxDensity = 0, maxSpeed = 0;
    Vector3 min{1e9f, 1e9f, 1e9f}, max{-1e9f, -1e9f, -1e9f};
};

Stats Measure(const Solver& solver) {
    Stats s;
    for (int i = 0; i < solver.ParticleCount(); ++i) {
        s.meanDensity += solver.Densities()[i];
        s.maxDensity = std::max(s.maxDensity, solver.Densities()[i]);
        s.maxSpeed = std::max(s.maxSpeed, solver.Speeds()[i]);
        s.min = Vector3::Min(s.min, solver.Position(i));
        s.max = Vector3::Max(s.max, solver.Position(i));
    }
    // The divisor is at least 1, so a solver without particles gives a mean density of 0 rather
    // than NaN, which would fail comparisons confusingly.
    s.meanDensity /= static_cast<float>(std::max(solver.ParticleCount(), 1));
    return s;
}

// The capacity is only a ceiling: a box lays the smaller of it and the lattice places it holds. At
// 0.05 m spacing, half extents of 0.3 x 0.15 x 0.3 give 12 x 6 x 12 = 864 particles, even with a
// capacity of 2,000.
EmitterSettings Block(Vector3 halfExtents, int capacity) {
    EmitterSettings block;
    block.shape = EmitterShape::Volume;
    block.volumeHalfExtents = halfExtents;
    block.capacity = capacity;
    block.speed = 0.0f;
    return block;
}

// The neighbour loops run four or eight lanes wide; both must settle, and each is deterministic.
class FluidSolverLanes : public testing::TestWithParam<bool> {};

// The generator replaces the default index suffix, so a failing case reads Narrow or Wide instead
// of 0 or 1.
INSTANTIATE_TEST_SUITE_P(FourAndEight, FluidSolverLanes, testing::Values(false, true),
                         [](const testing::TestParamInfo<bool>& lanes) {
                             return lanes.param ? "Wide" : "Narrow";
                         });

TEST_P(FluidSolverLanes, BlockOfFourThousandSettlesIntoARestingPoolNearRestDensity) {
    SolverSettings settings;
    settings.wideLanes = GetParam();
    settings.substeps = 2;
    settings.iterations = 4;
    settings.viscosity = 0.1f;
    Solver solver(settings);
    Tank tank = AddTank(solver, {0, 0, 0}, {0.5f, 0.6f, 0.5f});
    // A column of 10 x 20 x 20 particles against one wall collapses across the 1 m x 1 m tank.
    Emitter* block = solver.AddEmitter(Block({0.25f, 0.5f, 0.5f}, 4000));
    // The block spans x from -0.5 to 0, flush with one wall, and y from 0.03 to 1.03, so it drops
    // 3 cm before it collapses. Five seconds of steps follow, and the speed limit below relies on
    // that time to settle.
    block->SetPose({-0.25f, 0.53f, 0.0f}, Quaternion::Identity());
    for (int step = 0; step < 300; ++step) solver.Step(1.0f / 60.0f);

    ASSERT_EQ(solver.ParticleCount(), 4000);
    Stats s = Measure(solver);
    // Bounds are taken over particle centres, which must stay one radius inside each wall. The 1
    // mm of tolerance allows for contacts that are not resolved perfectly.
    const float r = settings.particleRadius, tolerance = 1e-3f;
    EXPECT_GE(s.min.y, r - tolerance);
    EXPECT_GE(s.min.x, -0.5f + r - tolerance);
    EXPECT_LE(s.max.x, 0.5f - r + tolerance);
    EXPECT_GE(s.min.z, -0.5f + r - tolerance);
    EXPECT_LE(s.max.z, 0.5f - r + tolerance);
    EXPECT_LT(s.maxSpeed, 0.15f);
    // Volume is kept: 4,000 cells of 0.05^3 m^3 fill the tank 0.5 m deep, the top centres at 0.475 m.
    EXPECT_NEAR(s.max.y, 0.475f, 0.03f);
    EXPECT_GT(s.meanDensity, 0.95f * settings.restDensity);
    EXPECT_LT(s.meanDensity, 1.02f * settings.restDensity);
    EXPECT_LT(s.maxDensity, 1.06f * settings.restDensity);

    int onFloor = 0;
    for (const Contact& c : solver.Contacts()) {
        if (c.colliderHandle != tank.floor) continue;
        ++onFloor;
        EXPECT_LE(c.distance, 0.001f);
        // A contact names a simplex, and the simplex table turns that into a particle index. The
        // distance is the gap between surfaces, so over a floor at y = 0 it equals the centre's
        // height less the radius.
        EXPECT_NEAR(solver.Position(solver.Simplices()[c.particleSimplex]).y - r, c.distance, 1e-5f);
    }
    EXPECT_GE(onFloor, 350);  // the bottom layer: 400 lattice cells of floor
}

struct PileShape {
    float height = 0.0f;
    float spread = 0.0f;  ///< mean horizontal distance from the stream's axis
};

// Height is that of the highest centre, not of the surface above it. Spread is measured from x = z
// = 0, so it is only meaningful when the nozzle stands on that axis, as in PourOntoGround.
PileShape Pile(const Solver& solver) {
    PileShape pile;
    for (int i = 0; i < solver.ParticleCount(); ++i) {
        Vector3 p = solver.Position(i);
        pile.height = std::max(pile.height, p.y);
        pile.spread += std::sqrt(p.x * p.x + p.z * p.z);
    }
    pile.spread /= static_cast<float>(std::max(solver.ParticleCount(), 1));
    return pile;
}

// Pours the same 1,200 particles whatever the viscosity and friction, then returns the pile after
// 300 steps of 0.02 s, which is 6 s. Pass early to also get the shape at 4 s; it is left untouched
// when null.
PileShape PourOntoGround(float viscosity, float friction, PileShape* early = nullptr) {
    SolverSettings settings;
    settings.particleRadius = 0.03f;
    settings.substeps = 2;
    settings.iterations = 3;
    settings.viscosity = viscosity;
    settings.friction = friction;
    Solver solver(settings);
    int ground = solver.Colliders().Add(ColliderShape::Plane(), true, nullptr);
    solver.Colliders().SetPose(ground, {});
    EmitterSettings nozzle;
    nozzle.capacity = 1200;
    nozzle.rate = 1200.0f;  // more than the nozzle carries: it releases about 420 per second
    nozzle.speed = 2.0f;
    nozzle.nozzleRadius = 0.12f;
    Emitter* emitter = solver.AddEmitter(nozzle);
    emitter->SetPose({0.0f, 0.6f, 0.0f}, Quaternion::LookRotation(Vector3::Down(), Vector3::Forward()));
    for (int step = 0; step < 300; ++step) {
        solver.Step(1.0f / 50.0f);
        // Steps count from zero, so step 199 is the 200th and the pile is taken at 4 s. At about
        // 420 particles per second the nozzle has run dry by then, after some 2.9 s.
        if (early && step == 199) *early = Pile(solver);
    }
    // Two pours can only be compared if both released their whole pool; a pile still being fed
    // would be lower for that reason alone.
    EXPECT_EQ(emitter->ActiveCount(), 1200);
    EXPECT_GE(Measure(solver).min.y, settings.particleRadius - 1e-3f);
    return Pile(solver);
}

TEST(FluidSolver, HoneyPoursIntoAPileThatSpreadsSlowly) {
    // About 3 s of pouring, then 2 s and 3 s after the last particle left the nozzle.
    PileShape honeyAtFour;
    PileShape honey = PourOntoGround(1.0f, 1.0f, &honeyAtFour);
    PileShape water = PourOntoGround(0.02f, 0.3f);
    // Honey stays a mound several particles high; water runs flat into a puddle one particle deep.
    EXPECT_GT(honey.height, 0.08f);
    EXPECT_GT(honey.height, 2.5f * water.height);
    EXPECT_LT(honey.spread, 0.85f * water.spread);
    // The pile keeps spreading after the pour, but slowly.
    EXPECT_GT(honey.spread, honeyAtFour.spread);
    EXPECT_LT(honey.spread, 1.15f * honeyAtFour.spread);
}

// Without gravity the sheet stays where it was laid, so particles leave only through
// RemoveParticle. The second emitter, 3 m away, lies outside the probe's sweep and must keep its
// four.
TEST(FluidSolver, MovingReportOnlyColliderReportsTouchedParticlesThatItsEmitterThenRemoves) {
    SolverSettings settings;
    settings.gravity = Vector3::Zero();
    Solver solver(settings);
    Emitter* sheet = solver.AddEmitter(Block({0.25f, 0.025f, 0.25f}, 100));  // 10 x 1 x 10, at rest
    Emitter* other = solver.AddEmitter(Block({0.05f, 0.025f, 0.05f}, 4));
    other->SetPose({3.0f, 0.0f, 0.0f}, Quaternion::Identity());
    const float probeRadius = 0.1f;
    // The sphere's 0.05 m radius is doubled by the scale of 2 in its pose, giving probeRadius. The
    // address of settings serves purely as a recognisable owner, which the loop below reads back
    // from each contact.
    int probe = solver.Colliders().Add(ColliderShape::Sphere(0.05f), false, &settings);
    solver.Colliders().SetPose(probe, {{-0.5f, 0.0f, 0.0f}, Quaternion::Identity(), Vector3(2, 2, 2)});
    solver.Step(1.0f / 50.0f);
    ASSERT_EQ(sheet->ActiveCount(), 100);

    bool sawTouch = false;
    for (int step = 0; step < 40 && sheet->ActiveCount() > 0; ++step) {
        float x = -0.5f + 0.03f * static_cast<float>(step);
        for (int line = -4; line <= 4; ++line) {
            float z = 0.1f * static_cast<float>(line);
            solver.Colliders().SetPose(probe, {{x, 0.0f, z}, Quaternion::Identity(), Vector3(2, 2, 2)});
            solver.Step(1.0f / 50.0f);
            std::vector<ActorEntry> touched;
            for (const Contact& c : solver.Contacts()) {
                ASSERT_EQ(c.colliderHandle, probe);
                EXPECT_EQ(solver.Colliders().Owner(c.colliderHandle), &settings);
                int particle = solver.Simplices()[c.particleSimplex];
                float expected = Vector3::Distance(solver.Position(particle), {x, 0.0f, z}) - probeRadius -
                                 settings.particleRadius;
                EXPECT_NEAR(c.distance, expected, 1e-5f);
                EXPECT_LT(c.distance, settings.contactMargin);
                // Contacts are reported while still up to contactMargin apart, so a listed contact
                // is not yet a touch. Only a gap under 1 mm counts. Entries are copied here and
                // removed after the loop, so every contact is read against the tables of its own
                // step.
                if (c.distance < 0.001f) touched.push_back(solver.ParticleActors()[particle]);
            }
            sawTouch |= !touched.empty();
            for (const ActorEntry& entry : touched) {
                ASSERT_EQ(entry.actor, sheet);
                EXPECT_TRUE(entry.actor->RemoveParticle(entry.indexInActor));
                EXPECT_FALSE(entry.actor->RemoveParticle(entry.indexInActor));  // already gone
            }
        }
    }
    EXPECT_TRUE(sawTouch);
    EXPECT_EQ(sheet->ActiveCount(), 0);
    EXPECT_EQ(other->ActiveCount(), 4);
    EXPECT_EQ(solver.ParticleCount(), 4);
    // One more step rebuilds the contact list, which until then may still describe the step before
    // the last removals.
    solver.Step(1.0f / 50.0f);
    EXPECT_TRUE(solver.Contacts().empty());
}

TEST(FluidSolver, SolidBodyOverlappingTheFluidAtStartPushesItOutWithoutExploding) {
    SolverSettings settings;
    settings.substeps = 2;
    Solver solver(settings);
    AddTank(solver, {0, 0, 0}, {0.3f, 0.5f, 0.3f});
    // The block covers the tank's whole floor, so the fluid that the capsule displaces has nowhere
    // to go but up.
    Emitter* block = solver.AddEmitter(Block({0.3f, 0.15f, 0.3f}, 2000));
    block->SetPose({0.0f, 0.15f, 0.0f}, Quaternion::Identity());
    int ball = solver.Colliders().Add(ColliderShape::Capsule(0.1f, 0.1f), true, nullptr);
    solver.Colliders().SetPose(ball, {{0.0f, 0.15f, 0.0f}, Quaternion::Identity(), Vector3::One()});
    float highest = 0.0f;
    for (int step = 0; step < 60; ++step) {
        solver.Step(1.0f / 50.0f);
        // The peak is tracked over every step, since a brief splash would have fallen back before
        // the final measurement.
        highest = std::max(highest, Measure(solver).max.y);
        for (const Contact& c : solver.Contacts()) {
            if (c.colliderHandle == ball) {
                EXPECT_GT(c.distance, -1e-3f);
            }
        }
    }
    // The pushed-out volume lifts the surface from 0.3 m by a few centimetres; nothing splashes high.
    EXPECT_LT(highest, 0.5f);
    Stats s = Measure(solver);
    EXPECT_LT(s.maxSpeed, 0.3f);
    EXPECT_GE(s.min.x, -0.3f);
    EXPECT_LE(s.max.x, 0.3f);
}

// Runs a fixed 0.6 s scene: a block against the left wall collapses while a paddle turns and moves
// from x = 0.3 to -0.29. Nothing in it is random, so two solvers given it can be compared bit for
// bit.
void DamBreak(Solver& solver) {
    AddTank(solver, {0, 0, 0}, {0.4f, 0.5f, 0.2f});
    Emitter* block = solver.AddEmitter(Block({0.15f, 0.3f, 0.2f}, 2000));
    block->SetPose({-0.25f, 0.31f, 0.0f}, Quaternion::Identity());
    int paddle = solver.Colliders().Add(ColliderShape::Box({0.05f, 0.2f, 0.1f}), true, nullptr);
    for (int step = 0; step < 60; ++step) {
        float x = 0.3f - 0.01f * static_cast<float>(step);
        solver.Colliders().SetPose(paddle,
                                   {{x, 0.1f, 0.0f}, Quaternion::Euler(0, 3.0f * step, 0), Vector3::One()});
        solver.Step(1.0f / 100.0f);
    }
}

TEST_P(FluidSolverLanes, OneAndFourThreadsGiveIdenticalResults) {
    SolverSettings settings;
    settings.wideLanes = GetParam();
    settings.threadCount = 1;
    Solver one(settings);
    settings.threadCount = 4;
    Solver four(settings);
    // If the solver ran fewer threads than asked, the comparison below would pass without testing
    // anything.
    ASSERT_EQ(four.ThreadCount(), 4);
#if defined(__x86_64__)
    bool wideMachine = __builtin_cpu_supports("avx2") && __builtin_cpu_supports("fma");
    EXPECT_EQ(one.LaneWidth(), GetParam() && wideMachine ? 8 : 4);
#endif
    DamBreak(one);
    DamBreak(four);
    // Equal counts are required before the raw comparison, because n is taken from one solver and
    // used to read the arrays of both.
    ASSERT_EQ(one.ParticleCount(), four.ParticleCount());
    size_t n = static_cast<size_t>(one.ParticleCount());
    EXPECT_EQ(0, std::memcmp(one.PositionX().data(), four.PositionX().data(), n * sizeof(float)));
    EXPECT_EQ(0, std::memcmp(one.PositionY().data(), four.PositionY().data(), n * sizeof(float)));
    EXPECT_EQ(0, std::memcmp(one.PositionZ().data(), four.PositionZ().data(), n * sizeof(float)));
    EXPECT_EQ(0, std::memcmp(one.Velocities().data(), four.Velocities().data(), n * sizeof(Vector4)));
    ASSERT_EQ(one.Contacts().size(), four.Contacts().size());
    for (size_t c = 0; c < one.Contacts().size(); ++c) {
        EXPECT_EQ(one.Contacts()[c].particleSimplex, four.Contacts()[c].particleSimplex);
        EXPECT_EQ(one.Contacts()[c].distance, four.Contacts()[c].distance);
    }
    // The block started with its right face at x = -0.1, so passing zero shows that the compared
    // states come from moving fluid and not from one that never left its place.
    EXPECT_GT(Measure(one).max.x, 0.0f);  // the fluid has moved across the tank
}

// Particles test only the colliders near the box around a group of them, so a particle's path must
// not depend on which others share its group: here one pushed out of a box lands inside a sphere
// whose bounds lie beyond the point it started from, and the same particle with far companions,
// whose group box takes the sphere in, must end bit for bit where it ends alone.
TEST(FluidSolver, AParticlePushedOutOfOneSolidIntoAnotherMovesAsWithFarCompanions) {
    auto run = [](bool companions) {
        SolverSettings settings;
        settings.gravity = Vector3::Zero();
        settings.threadCount = 1;
        Solver solver(settings);
        int box = solver.Colliders().Add(ColliderShape::Box({0.5f, 0.2f, 0.5f}), true, nullptr);
        solver.Colliders().SetPose(box, {});
        int ball = solver.Colliders().Add(ColliderShape::Sphere(0.05f), true, nullptr);
        // The box's top is at 0.2 and the sphere's lowest point at 0.21. The particle starts at
        // 0.15 with a 0.025 radius, reaching only 0.175, clear of the sphere. Pushed out of the
        // box, its centre comes to about 0.225, inside the sphere.
        solver.Colliders().SetPose(ball, {{0.0f, 0.26f, 0.0f}, Quaternion::Identity(), Vector3::One()});
        Emitter* single = solver.AddEmitter(Block({0.01f, 0.01f, 0.01f}, 1));
        single->SetPose({0.0f, 0.15f, 0.0f}, Quaternion::Identity());
        if (companions)
            solver.AddEmitter(Block({0.05f, 0.05f, 0.05f}, 8))
                ->SetPose({3.0f, 0.3f, 0.0f}, Quaternion::Identity());
        std::vector<Vector4> path;
        for (int step = 0; step < 5; ++step) {
            solver.Step(1.0f / 50.0f);
            for (int i = 0; i < solver.ParticleCount(); ++i) {
                // Companions share the solver's arrays, so the particle is found by its emitter
                // and not by a fixed index.
                if (solver.ParticleActors()[static_cast<size_t>(i)].actor != single) continue;
                Vector3 p = solver.Position(i);
                path.push_back({p.x, p.y, p.z, 0.0f});
                path.push_back(solver.Velocities()[static_cast<size_t>(i)]);
            }
        }
        return path;
    };
    std::vector<Vector4> alone = run(false), accompanied = run(true);
    // Five steps with a position and a velocity each make ten entries; any other size means the
    // particle was missing or doubled in some step.
    ASSERT_EQ(alone.size(), 10u);
    ASSERT_EQ(accompanied.size(), alone.size());
    EXPECT_EQ(0, std::memcmp(alone.data(), accompanied.data(), alone.size() * sizeof(Vector4)));
    EXPECT_GT(alone[0].y, 0.2f);  // out of the box
}

TEST(FluidSolver, StepAllocatesNothingOnceCountsAreReached) {
    SolverSettings settings;
    settings.threadCount = 1;
    Solver solver(settings);
    // This run brings the solver's buffers to their working size. The counter is created only
    // afterwards, so that growth is not counted.
    DamBreak(solver);
    HoneyTest::AllocationCounter counter;
    for (int step = 0; step < 10; ++step) solver.Step(1.0f / 100.0f);
    EXPECT_EQ(counter.count(), 0u);
}

}  // namespace
}  // namespace Engine::Fluid
