// The fluid's scene components in a headless runtime: a honey pot on the ground, a report-only
// vacuum collider that follows its object, the per-step report and removal through the emitter.
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/fluid/FluidCollider.h"
#include "engine/fluid/FluidEmitter.h"
#include "engine/fluid/FluidSolver.h"

namespace Engine {
namespace {

/// Records every report and, when asked, removes each particle that touches its collider.
class Vacuum : public Behaviour {
public:
    // Must be set before the component is first enabled, because OnEnable uses it without a check.
    FluidSolver* solver = nullptr;
    FluidCollider* mouth = nullptr;
    bool collect = false;
    int reports = 0;
    // Holds the count from the latest report only, while reports and removed add up over the whole
    // run.
    int touching = 0;
    int removed = 0;

    void OnEnable() override { solver->collisionEvent.Add<Vacuum, &Vacuum::OnFluidCollision>(this); }
    // Names the same method and instance as the Add above, so the listener is registered only
    // while the component is enabled.
    void OnDisable() override { solver->collisionEvent.Remove<Vacuum, &Vacuum::OnFluidCollision>(this); }

    void OnFluidCollision(FluidSolver& from, std::span<const Fluid::Contact> contacts) {
        ++reports;
        touched.clear();
        for (const Fluid::Contact& c : contacts) {
            // A report covers contacts with all colliders, the ground included, so those of other
            // colliders are skipped, as are particles 1 mm or more away.
            if (c.distance >= 0.001f || from.ColliderOf(c.colliderHandle) != mouth) continue;
            // A contact names a simplex, which leads to the particle's index in the solver. That
            // index gives the velocity and the entry saying which emitter owns the particle and
            // under what number.
            int particle = from.Simplices()[c.particleSimplex];
            touched.push_back(from.ParticleActors()[particle]);
            Vector4& v = from.Velocities()[particle];
            v = {-v.x, -v.y, -v.z, 0.0f};  // written back into the simulation
        }
        touching = static_cast<int>(touched.size());
        // Removal moves the last particle into the freed index, so it waits until the contacts are read.
        for (const Fluid::ActorEntry& entry : touched) {
            // Only removals the emitter confirms are counted.
            if (collect) removed += from.EmitterOf(entry.actor)->RemoveParticle(entry.indexInActor) ? 1 : 0;
        }
    }
    std::vector<Fluid::ActorEntry> touched;
};

struct HoneyPotScene {
    // Declared first so that it exists when the constructor body creates the objects.
    Runtime runtime{{.frameTime = 0.02f, .fixedDeltaTime = 0.02f}};
    FluidSolver* solver = nullptr;
    FluidEmitter* pot = nullptr;
    GameObject* vacuumObject = nullptr;
    Vacuum* vacuum = nullptr;

    HoneyPotScene() {
        GameObject* level = GameObject::Create("Level");
        solver = level->AddComponent<FluidSolver>();
        solver->settings.particleRadius = 0.05f;
        solver->settings.substeps = 2;
        solver->settings.iterations = 3;
        solver->settings.viscosity = 1.0f;
        GameObject* ground = GameObject::Create("Ground", &level->transform());
        ground->AddComponent<FluidCollider>()->shape = Fluid::ColliderShape::Plane();
        // Created inactive so that the emitter has all its settings before it wakes.
        GameObject* potObject = GameObject::Create("HoneyPot", &level->transform(), false);
        potObject->transform().SetPosition({0.0f, 0.25f, 0.0f});
        pot = potObject->AddComponent<FluidEmitter>();
        pot->settings.shape = Fluid::EmitterShape::Volume;
        // The edge of 0.4 divided by the particle diameter of 0.1 gives four per axis, so 64 in
        // all, which is exactly the capacity below.
        pot->settings.volumeHalfExtents = {0.2f, 0.2f, 0.2f};  // 4 x 4 x 4
        pot->settings.capacity = 64;
        pot->settings.speed = 0.0f;
        potObject->SetActive(true);
        vacuumObject = GameObject::Create("Vacuum", nullptr, false);  // wired up before it wakes
        vacuumObject->transform().SetPosition({2.0f, 0.1f, 0.0f});
        vacuum = vacuumObject->AddComponent<Vacuum>();
        vacuum->solver = solver;
        vacuum->mouth = vacuumObject->AddComponent<FluidCollider>();
        vacuum->mouth->shape = Fluid::ColliderShape::Sphere(0.1f);
        // The collider reports contacts but does not push particles.
        vacuum->mouth->isSolid = false;
        vacuumObject->SetActive(true);
    }
};

TEST(FluidComponents, HoneyPotSettlesOnTheGroundAndReportsOncePerStep) {
    HoneyPotScene scene;
    scene.runtime.StepFrames(50);
    // One report per fixed step and one step per frame, although each step has two substeps.
    EXPECT_EQ(scene.vacuum->reports, 50);
    EXPECT_EQ(scene.pot->ActiveCount(), 64);
    const Fluid::Solver& sim = scene.solver->Simulation();
    int onGround = 0;
    for (const Fluid::Contact& c : sim.Contacts()) {
        FluidCollider* owner = scene.solver->ColliderOf(c.colliderHandle);
        ASSERT_NE(owner, nullptr);
        if (owner == scene.vacuum->mouth) ADD_FAILURE() << "the vacuum is far away";
        if (c.distance <= 0.001f) ++onGround;
    }
    // Sixteen is one full 4 x 4 layer of the pot.
    EXPECT_GE(onGround, 16);
    // The particle radius of 0.05 less 1 mm of tolerance: no centre may sink deeper into the
    // ground.
    for (int i = 0; i < sim.ParticleCount(); ++i) EXPECT_GE(sim.Position(i).y, 0.049f);
}

TEST(FluidComponents, ReportOnlyColliderFollowsItsMovingScaledObjectAndRemovalEmptiesThePot) {
    HoneyPotScene scene;
    scene.runtime.StepFrames(50);
    EXPECT_EQ(scene.vacuum->touching, 0);
    // Moved next to the pile and scaled up, the vacuum reaches the particles; it does not push them.
    scene.vacuumObject->transform().SetPosition({0.45f, 0.1f, 0.0f});
    // The scale doubles the sphere's radius to 0.2, so from x = 0.45 it reaches to x = 0.25 beside
    // the pile.
    scene.vacuumObject->transform().SetLocalScale({2.0f, 2.0f, 2.0f});
    scene.runtime.StepFrames(1);
    EXPECT_GT(scene.vacuum->touching, 0);
    // Switched on only after a step with contact, so touching is first seen without any removal.
    scene.vacuum->collect = true;
    // Sweeps the vacuum through the pile: x falls by 0.005 per frame, while z cycles through -0.3,
    // -0.15, 0, 0.15 and 0.3. The limit of 200 frames ends the loop even if particles remain.
    for (int frame = 0; frame < 200 && scene.pot->ActiveCount() > 0; ++frame) {
        float x = 0.45f - 0.005f * static_cast<float>(frame);
        float z = 0.15f * static_cast<float>(frame % 5 - 2);
        scene.vacuumObject->transform().SetPosition({x, 0.1f, z});
        scene.runtime.StepFrames(1);
    }
    EXPECT_EQ(scene.pot->ActiveCount(), 0);
    EXPECT_EQ(scene.vacuum->removed, 64);
    EXPECT_EQ(scene.solver->Simulation().ParticleCount(), 0);
    // The count falls to 0 only if a report arrives, so this also shows that a step without
    // particles still reports.
    scene.runtime.StepFrames(1);
    EXPECT_EQ(scene.vacuum->touching, 0);
}

TEST(FluidComponents, DestroyingTheEmitterRemovesItsParticlesAndADisabledListenerHearsNothing) {
    HoneyPotScene scene;
    scene.runtime.StepFrames(5);
    ASSERT_EQ(scene.solver->Simulation().ParticleCount(), 64);
    // The particles must be gone straight after this call, with no step in between.
    Object::DestroyImmediate(&scene.pot->gameObject());
    EXPECT_EQ(scene.solver->Simulation().ParticleCount(), 0);
    // Disables the component, not its object; OnDisable then removes the only listener, which is
    // why Count() ends at 0.
    scene.vacuum->SetEnabled(false);
    int before = scene.vacuum->reports;
    scene.runtime.StepFrames(3);
    EXPECT_EQ(scene.vacuum->reports, before);
    EXPECT_EQ(scene.solver->collisionEvent.Count(), 0);
}

}  // namespace
}  // namespace Engine
