// A physics scene that has settled allocates nothing per step: bodies resting,
// a kinematic body inside a trigger, contacts staying.
#include "tests/engine/physics/PhysicsTestScene.h"

#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "tests/support/CountingAllocator.h"

namespace {

using namespace PhysicsTest;

// Lets a small scene settle, then counts allocations over 100 further steps while a trigger
// contact keeps reporting stays.
class SteadyStateTest : public PhysicsScene {};

TEST_F(SteadyStateTest, SettledStepsAllocateNothing) {
    Make<Engine::BoxCollider>("Ground", {0, -0.5f, 0})->SetSize({20, 1, 20});
    auto* zone = Make<Engine::BoxCollider>("Zone", {3, 0.5f, 0});
    zone->SetIsTrigger(true);
    Make<Engine::SphereCollider>("Player", {3, 0.5f, 0})
        ->gameObject()
        .AddComponent<Engine::Rigidbody>()
        ->SetIsKinematic(true);
    Make<Engine::BoxCollider>("Crate", {0, 0.5f, 0})->gameObject().AddComponent<Engine::Rigidbody>();
    ContactRecorder* onZone = Record(zone);
    runtime.StepFrames(50);
    // The recorder appends one entry per stay; reserving room for 200 keeps its own vector from
    // growing during the counted steps.
    onZone->log.reserve(onZone->log.size() + 200);
    HoneyTest::AllocationCounter allocations;
    runtime.StepFrames(100);
    EXPECT_EQ(allocations.count(), 0u);
    // Proves that callbacks really ran while allocations were counted, so the zero does not come
    // from an idle scene.
    EXPECT_GE(onZone->Count("TriggerStay"), 100);
}

}  // namespace
