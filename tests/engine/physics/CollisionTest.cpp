// Dynamic bodies: resting on level ground, collision callbacks on both objects,
// the kinematic switch mid-contact, ray casts and bad shape settings.
#include "tests/engine/physics/PhysicsTestScene.h"

#include "engine/core/Log.h"
#include "engine/graphics/Primitives.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"

namespace {

using Engine::Vector3;
using namespace PhysicsTest;

// Runs dynamic and kinematic boxes against a flat ground mesh and checks callbacks, resting
// heights and ray casts. DropBox makes a crate with a body, Record attaches a recorder to either
// side of a contact, and the tests then step the runtime and read the recorded log. One frame is
// one 0.02 s physics step, so frame counts and recorded step numbers match. The default box is 1 m
// wide, so a crate at rest has its centre at y = 0.5.
class CollisionTest : public PhysicsScene {
protected:
    Engine::MeshCollider* ground = Make<Engine::MeshCollider>("Ground", {});
    void SetUp() override {
        // Assigned before the first step; a mesh collider that is stepped without a mesh logs a
        // warning, as "Hollow" does further down.
        ground->SetMesh(std::make_shared<Engine::Mesh>(Engine::Primitives::Plane(20, 20)));
    }

    Engine::Rigidbody* DropBox(Vector3 from) {
        auto* box = Make<Engine::BoxCollider>("Crate", from);
        return box->gameObject().AddComponent<Engine::Rigidbody>();
    }
};

TEST_F(CollisionTest, DroppedBoxComesToRestOnGroundWithOneEnter) {
    Engine::Rigidbody* crate = DropBox({0, 3, 0});
    ContactRecorder* onCrate = Record(crate);
    ContactRecorder* onGround = Record(ground);
    // 150 steps are 3 s. The 2.5 m fall takes roughly 0.7 s under normal gravity, which leaves
    // about 110 steps of contact for the stay count.
    runtime.StepFrames(150);
    EXPECT_NEAR(crate->transform().position().y, 0.5f, 0.03f);
    EXPECT_LT(crate->velocity().Magnitude(), 0.05f);
    for (ContactRecorder* r : {onCrate, onGround}) {
        EXPECT_EQ(r->Count("CollisionEnter"), 1);
        EXPECT_EQ(r->Count("CollisionExit"), 0);
        EXPECT_GT(r->Count("CollisionStay"), 50);
        EXPECT_GT(r->log.front().contacts, 0);
    }
    EXPECT_EQ(onCrate->log.front().other, "Ground");
    EXPECT_EQ(onGround->log.front().other, "Crate");
}

// Checks the contact normals seen from each side.
class NormalProbe : public Engine::Behaviour {
public:
    // Overwritten on each stay, so after stepping it holds the normal from the latest one.
    Vector3 normal;
    void OnCollisionStay(Engine::Collision& c) override { normal = c.contacts()[0].normal; }
};

TEST_F(CollisionTest, ContactNormalsPointTowardsTheReceiver) {
    Engine::Rigidbody* crate = DropBox({0, 0.5f, 0});
    auto* onCrate = crate->gameObject().AddComponent<NormalProbe>();
    auto* onGround = ground->gameObject().AddComponent<NormalProbe>();
    // The crate starts in touch with the ground. The first contact step raises an enter and stays
    // begin on the step after it, so a single step would leave the probes unset.
    runtime.StepFrames(5);
    // Both sides see the same contact with opposite signs: up for the crate, down for the ground.
    EXPECT_NEAR(onCrate->normal.y, 1.0f, 1e-3f);
    EXPECT_NEAR(onGround->normal.y, -1.0f, 1e-3f);
}

TEST_F(CollisionTest, TurningKinematicMidContactExitsOnTheNextStep) {
    Engine::Rigidbody* crate = DropBox({0, 0.5f, 0});
    ContactRecorder* onGround = Record(ground);
    runtime.StepFrames(5);
    ASSERT_EQ(onGround->Count("CollisionEnter"), 1);
    crate->SetIsKinematic(true);
    runtime.StepFrames(3);
    // Steps 1 to 5 ran with a dynamic crate. The switch raises nothing by itself; the next step,
    // 6, drops the pair and reports the exit.
    EXPECT_EQ(onGround->Steps("CollisionExit"), std::vector<int>{6});
    crate->SetIsKinematic(false);
    runtime.StepFrames(3);
    // Becoming dynamic again starts a new contact, so a second enter arrives although the crate
    // never moved away.
    EXPECT_EQ(onGround->Count("CollisionEnter"), 2);
}

TEST_F(CollisionTest, KinematicBodiesNeitherCollideWithStaticsNorFall) {
    // At 0.4 the box reaches 0.1 m into the ground, so a collision, a push outwards or gravity
    // would each show up in the log or the height.
    Engine::Rigidbody* crate = DropBox({0, 0.4f, 0});
    crate->SetIsKinematic(true);
    ContactRecorder* onGround = Record(ground);
    runtime.StepFrames(10);
    EXPECT_EQ(onGround->log.size(), 0u);
    EXPECT_FLOAT_EQ(crate->transform().position().y, 0.4f);
}

TEST_F(CollisionTest, KinematicBodyPushesDynamicOne) {
    Engine::Rigidbody* crate = DropBox({0, 0.5f, 0});
    auto* pusher = Make<Engine::BoxCollider>("Pusher", {-2, 0.5f, 0});
    pusher->gameObject().AddComponent<Engine::Rigidbody>()->SetIsKinematic(true);
    for (int i = 0; i < 40; ++i) {
        // Moves 0.05 m per step, small enough not to jump over the crate. Contact begins at x =
        // -1, and the last position is -0.05, which would leave a fully pushed crate near x =
        // 0.95.
        pusher->transform().SetPosition({-2.0f + 0.05f * static_cast<float>(i), 0.5f, 0});
        runtime.Step();
    }
    EXPECT_GT(crate->transform().position().x, 0.4f);
}

TEST_F(CollisionTest, RaycastFindsNearestAndRespectsLayersAndTriggers) {
    auto* near = Make<Engine::SphereCollider>("Near", {0, 0, 5});
    auto* far = Make<Engine::BoxCollider>("Far", {0, 0, 10});
    Engine::RaycastHit hit;
    // Runs without any step before it, so new colliders must be visible to queries at once. The
    // sphere's 0.5 m radius puts its surface at 4.5.
    ASSERT_TRUE(Engine::Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit, 100.0f));
    EXPECT_EQ(hit.collider, near);
    EXPECT_NEAR(hit.distance, 4.5f, 1e-3f);
    EXPECT_NEAR(hit.normal.z, -1.0f, 1e-3f);
    EXPECT_FALSE(Engine::Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit, 4.0f));

    std::vector<Engine::RaycastHit> all = Engine::Physics::RaycastAll({0, 0, 0}, {0, 0, 1});
    // Hits come back nearest first. The ray runs within the plane of the ground, which must not
    // add a third hit.
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[0].collider, near);
    EXPECT_EQ(all[1].collider, far);

    near->gameObject().SetLayer(3);
    ASSERT_TRUE(Engine::Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit, 100.0f, ~(1 << 3)));
    EXPECT_EQ(hit.collider, far);
    // Back on a layer the query accepts, so the trigger setting alone can hide the sphere below.
    near->gameObject().SetLayer(0);
    near->SetIsTrigger(true);
    ASSERT_TRUE(Engine::Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit, 100.0f, Engine::Physics::AllLayers,
                                         Engine::TriggerQuery::Ignore));
    EXPECT_EQ(hit.collider, far);
}

TEST_F(CollisionTest, BadShapesWarnByNameAndTheRestStillWorks) {
    Engine::CaptureLogSink log;
    // The bad shapes all sit at y = 1, in the path of the falling crate. If one of them entered
    // the world with some substitute size, the crate would not reach y = 0.5.
    Make<Engine::BoxCollider>("FlatBox", {0, 1, 0})->SetSize({1, -1, 1});
    Make<Engine::SphereCollider>("Dot", {0, 1, 0})->SetRadius(0.0f);
    Make<Engine::CapsuleCollider>("Stick", {0, 1, 0})->SetRadius(-1.0f);
    Make<Engine::MeshCollider>("Hollow", {0, 1, 0});
    auto broken = std::make_shared<Engine::Mesh>(Engine::Primitives::Box());
    // Points far beyond the box's vertices; the mesh was made for this test, so no other collider
    // sees the damage.
    broken->indices.back() = 999;
    Make<Engine::MeshCollider>("Broken", {0, 1, 0})->SetMesh(broken);
    Engine::Rigidbody* crate = DropBox({0, 3, 0});
    crate->SetMass(-2.0f);
    runtime.StepFrames(100);
    for (const char* name : {"FlatBox", "Dot", "Stick", "Hollow", "Broken", "Crate"})
        EXPECT_TRUE(log.Contains(Engine::LogLevel::Warning, std::string("'") + name + "'")) << name;
    EXPECT_NEAR(crate->transform().position().y, 0.5f, 0.03f);
    // The negative mass is replaced by 1 instead of being kept.
    EXPECT_FLOAT_EQ(crate->mass(), 1.0f);
}

TEST_F(CollisionTest, FixingABadSizeBringsTheColliderIn) {
    Engine::CaptureLogSink log;
    auto* box = Make<Engine::BoxCollider>("Late", {0, 5, 0});
    box->SetSize({0, 0, 0});
    runtime.Step();
    Engine::RaycastHit hit;
    // The ray ends at y = 3, above the ground, so a hit could come from this box alone.
    EXPECT_FALSE(Engine::Physics::Raycast({0, 10, 0}, {0, -1, 0}, hit, 7.0f));
    box->SetSize({2, 2, 2});
    // The new size brings the collider in by the time this step is done; its top is then at y = 6,
    // 4 m down the ray.
    runtime.Step();
    ASSERT_TRUE(Engine::Physics::Raycast({0, 10, 0}, {0, -1, 0}, hit, 7.0f));
    EXPECT_EQ(hit.collider, box);
}

}  // namespace
