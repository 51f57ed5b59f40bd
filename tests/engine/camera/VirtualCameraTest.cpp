// The camera brain shows the enabled virtual camera of highest priority, blends to a new one,
// and virtual cameras follow and look at their targets.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/camera/CameraBrain.h"
#include "engine/camera/CameraTypes.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/content/Prefab.h"
#include "engine/content/TypeRegistry.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/graphics/Camera.h"

namespace {

using Engine::Vector3;
using Engine::VirtualCamera;

class VirtualCameraTest : public ::testing::Test {
protected:
    // At 0.02 s a frame, 25 frames are 0.5 s; the blend and damping tests count their times in
    // these steps.
    Engine::Runtime runtime{{.frameTime = 0.02f}};
    Engine::CameraBrain* brain =
        Engine::GameObject::Create("Main Camera")->AddComponent<Engine::CameraBrain>();

    // The order of calls is also the order of enabling, which decides between equal priorities.
    // The priority is set after the component is added, so callers must step the runtime before
    // asking which camera is live.
    VirtualCamera* Make(const char* name, int priority, Vector3 position) {
        Engine::GameObject* go = Engine::GameObject::Create(name);
        go->transform().SetPosition(position);
        auto* vcam = go->AddComponent<VirtualCamera>();
        vcam->priority = priority;
        return vcam;
    }
    // This is the brain's own transform, which follows the live virtual camera only when the
    // runtime steps.
    Vector3 Shown() const { return brain->transform().position(); }
};

::testing::AssertionResult Near(Vector3 actual, Vector3 expected, float tolerance = 1e-4f) {
    // A distance that is not a number fails this comparison, so a broken position is reported as a
    // failure rather than passing.
    if (Engine::Vector3::Distance(actual, expected) <= tolerance) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << "(" << actual.x << ", " << actual.y << ", " << actual.z << ") is not (" << expected.x << ", "
           << expected.y << ", " << expected.z << ")";
}

TEST_F(VirtualCameraTest, TheHighestPriorityIsLiveAndEqualsGoToTheLatestEnabled) {
    // With no blend time a change is a cut, so a single step is enough to see the new camera's
    // position.
    brain->defaultBlend = 0.0f;
    VirtualCamera* opening = Make("Opening", 1, {0, 5, 0});
    VirtualCamera* play = Make("Play", 0, {10, 5, 0});
    runtime.Step();
    EXPECT_EQ(brain->ActiveVirtualCamera(), opening);
    EXPECT_TRUE(opening->IsLive());
    EXPECT_FALSE(play->IsLive());
    EXPECT_TRUE(Near(Shown(), {0, 5, 0}));
    EXPECT_NE(brain->GetComponent<Engine::Camera>(), nullptr) << "the brain brings the real camera";

    opening->priority = 0;
    play->priority = 1;
    runtime.Step();
    EXPECT_EQ(brain->ActiveVirtualCamera(), play);
    EXPECT_TRUE(Near(Shown(), {10, 5, 0}));

    // Both priorities are now 0. Play was created later and would win the tie; switching Opening
    // off and on makes it the latest enabled, even with no step in between.
    play->priority = 0;
    opening->SetEnabled(false);
    opening->SetEnabled(true);
    runtime.Step();
    EXPECT_EQ(brain->ActiveVirtualCamera(), opening) << "equal priorities: the latest enabled wins";

    opening->gameObject().SetActive(false);
    runtime.Step();
    EXPECT_EQ(brain->ActiveVirtualCamera(), play) << "a disabled camera is never live";
    // Opening is still inactive, so destroying Play leaves no candidate. The brain must then
    // report null rather than keep a pointer to the destroyed camera.
    Engine::Object::DestroyImmediate(&play->gameObject());
    runtime.Step();
    EXPECT_EQ(brain->ActiveVirtualCamera(), nullptr);
    EXPECT_TRUE(Near(Shown(), {10, 5, 0})) << "with no camera the real camera stays where it was";
}

TEST_F(VirtualCameraTest, TheFirstCameraIsCutToAndLaterChangesBlendOverTheBlendTime) {
    brain->defaultBlend = 1.0f;
    VirtualCamera* a = Make("A", 1, {0, 0, 0});
    VirtualCamera* b = Make("B", 0, {10, 0, 0});
    b->fieldOfView = 40.0f;
    runtime.Step();
    EXPECT_FALSE(brain->IsBlending());
    EXPECT_TRUE(Near(Shown(), {0, 0, 0}));

    b->priority = 2;
    // 25 frames are 0.5 s of the 1 s blend: position goes half-way from 0 to 10, and the field of
    // view reads 50, half-way between A's default of 60 and B's 40. A symmetric easing curve would
    // give the same midpoint, so these checks do not fix the curve's shape.
    runtime.StepFrames(25);  // half of the blend
    EXPECT_EQ(brain->ActiveVirtualCamera(), b) << "the camera blended to is live at once";
    EXPECT_FALSE(a->IsLive());
    EXPECT_TRUE(brain->IsBlending());
    EXPECT_NEAR(brain->BlendProgress(), 0.5f, 1e-4f);
    EXPECT_TRUE(Near(Shown(), {5, 0, 0}, 1e-3f));
    EXPECT_NEAR(brain->GetComponent<Engine::Camera>()->fieldOfView(), 50.0f, 1e-2f);

    runtime.StepFrames(25);
    EXPECT_FALSE(brain->IsBlending());
    EXPECT_TRUE(Near(Shown(), {10, 0, 0}));
    EXPECT_FLOAT_EQ(brain->GetComponent<Engine::Camera>()->fieldOfView(), 40.0f);
}

TEST_F(VirtualCameraTest, ACameraFollowsAtItsOffsetAndLooksAtItsTarget) {
    brain->defaultBlend = 0.0f;
    Engine::GameObject* player = Engine::GameObject::Create("Player");
    VirtualCamera* vcam = Make("Follow", 1, {});
    vcam->follow = &player->transform();
    vcam->lookAt = &player->transform();
    vcam->followOffset = {0, 0, -5};
    // The expected place is target plus offset: (3, 1, 2) + (0, 0, -5) = (3, 1, -3), which looks
    // along +z. With the second offset the camera stands at (8, 1, 2) and looks along -x. The
    // player is not rotated, so this does not tell a world offset from one in the player's own
    // axes.
    player->transform().SetPosition({3, 1, 2});
    runtime.Step();
    EXPECT_TRUE(Near(vcam->transform().position(), {3, 1, -3}));
    EXPECT_TRUE(Near(brain->transform().forward(), {0, 0, 1}));

    vcam->followOffset = {5, 0, 0};
    runtime.Step();
    EXPECT_TRUE(Near(brain->transform().forward(), {-1, 0, 0}))
        << "turned towards the target from its new place";
}

TEST_F(VirtualCameraTest, DampingLagsBehindAndClosesTheGap) {
    Engine::GameObject* player = Engine::GameObject::Create("Player");
    VirtualCamera* vcam = Make("Damped", 1, {});
    vcam->follow = &player->transform();
    vcam->damping = 0.5f;
    // This step uses up the undamped first update. Without it the camera would jump straight to
    // the player's new place and no lag could be measured.
    runtime.Step();
    EXPECT_TRUE(Near(vcam->transform().position(), {})) << "the first update after enabling does not damp";
    player->transform().SetPosition({10, 0, 0});
    runtime.StepFrames(25);  // 0.5 s: one damping time
    // The share of the gap closed after time t is 1 - exp(-t / damping), here 1 - 1/e, so x is
    // about 6.32. The 250 further frames are ten more damping times and leave about 0.0002 of the
    // gap, inside the tolerance.
    EXPECT_NEAR(vcam->transform().position().x, 10.0f * (1.0f - std::exp(-1.0f)), 1e-3f);
    runtime.StepFrames(250);
    EXPECT_NEAR(vcam->transform().position().x, 10.0f, 1e-3f);
}

TEST_F(VirtualCameraTest, TemplatesPlaceCamerasWithTheirFields) {
    Engine::TypeRegistry& registry = Engine::TypeRegistry::Global();
    Engine::RegisterCameraTypes(registry);
    Engine::TemplateData data;
    data.nodes.push_back({});
    data.nodes[0].name = "Rig";
    Engine::TemplateComponent component;
    component.type = registry.Find("VirtualCamera");
    component.node = 0;
    // The type must be checked before its FieldIndex is called below. Fields are stored by index
    // but looked up by name, so the test does not depend on the order in which they were
    // registered.
    ASSERT_NE(component.type, nullptr);
    Engine::ContentValue priority;
    priority.kind = Engine::ContentValue::Kind::Int;
    priority.integer = 7;
    component.fields.push_back({component.type->FieldIndex("priority"), priority});
    data.components.push_back(component);
    ASSERT_NE(registry.Find("CameraBrain"), nullptr);
    ASSERT_GE(registry.Find("CameraBrain")->FieldIndex("defaultBlend"), 0);

    Engine::Prefab prefab("Tests/Rig", data);
    auto* vcam = Engine::Instantiate(prefab)->GetComponent<VirtualCamera>();
    ASSERT_NE(vcam, nullptr);
    EXPECT_EQ(vcam->priority, 7);
    // Instantiating sets the fields, but the camera becomes live only when the brain chooses it in
    // a step. As the first camera it is cut to, so the default blend time does not matter.
    runtime.Step();
    EXPECT_TRUE(vcam->IsLive());
}

}  // namespace
