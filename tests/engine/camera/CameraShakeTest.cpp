// A shake jolts the real camera in its view plane for its duration, fading, then leaves it exactly
// where the live view puts it; blends and the shown pose never see the jolt.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/camera/CameraBrain.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace {

using Engine::Vector3;

// Puts one brain and one resting view in a fresh runtime. The runtime is declared first because
// members are initialized in order and the brain's initializer already creates a game object. A
// step lasts 0.02 s, which the frame counts below rely on.
class CameraShakeTest : public ::testing::Test {
protected:
    static constexpr Vector3 Rest{0, 10, -8};
    Engine::Runtime runtime{{.frameTime = 0.02f}};
    Engine::CameraBrain* brain =
        Engine::GameObject::Create("Main Camera")->AddComponent<Engine::CameraBrain>();
    Engine::VirtualCamera* view = nullptr;

    void SetUp() override {
        // No blending, so apart from a shake the camera sits exactly on the live view.
        brain->defaultBlend = 0.0f;
        Engine::GameObject* go = Engine::GameObject::Create("View");
        go->transform().SetPosition(Rest);
        // Tilted and turned, so that the view plane lines up with no world plane and a jolt along
        // fixed world axes would be noticed.
        go->transform().SetRotation(Engine::Quaternion::Euler(40, 20, 0));
        view = go->AddComponent<Engine::VirtualCamera>();
        // One step lets the brain pick the view, so each test starts with the camera already at
        // Rest.
        runtime.Step();
    }
    // Displacement of the real camera from Rest; it equals the shake only while the view itself
    // has not moved.
    Vector3 Offset() const { return brain->transform().position() - Rest; }
};

TEST_F(CameraShakeTest, TheCameraMovesInItsViewPlaneForTheDurationThenIsBackAtRest) {
    // Taken before the shake starts, as the undisturbed viewing direction.
    const Vector3 forward = brain->transform().forward();
    brain->Shake({.amplitude = 0.5f, .duration = 0.3f, .frequency = 18.0f});
    int moved = 0;
    float largest = 0.0f, lastLength = 0.0f;
    for (int frame = 0; frame < 14; ++frame) {  // 0.28 s of the 0.3 s
        runtime.Step();
        ASSERT_TRUE(brain->IsShaking()) << frame;
        const Vector3 offset = Offset();
        EXPECT_NEAR(Vector3::Dot(offset, forward), 0.0f, 1e-4f) << "along the view, frame " << frame;
        // The jolt may reach the amplitude on both axes of the plane at once, so the limit is the
        // diagonal, 0.5 * sqrt(2), about 0.71.
        EXPECT_LE(offset.Magnitude(), 0.5f * std::sqrt(2.0f)) << frame;
        EXPECT_EQ(brain->ShownPose().position, Rest);
        if (offset.Magnitude() > 1e-3f) ++moved;
        largest = std::max(largest, offset.Magnitude());
        lastLength = offset.Magnitude();
    }
    // Two of the 14 frames may fall where the oscillation passes close to zero.
    EXPECT_GE(moved, 12);
    EXPECT_GT(largest, 0.2f);
    EXPECT_LT(lastLength, 0.01f) << "faded out by the end";
    // The fifteenth step reaches 0.3 s and ends the shake. From here on positions are compared
    // exactly, so no remainder of the offset may stay behind.
    runtime.Step();
    EXPECT_FALSE(brain->IsShaking());
    EXPECT_EQ(brain->transform().position(), Rest);
    EXPECT_EQ(brain->ShakeOffset(), Vector3::Zero());
    runtime.StepFrames(3);
    EXPECT_EQ(brain->transform().position(), Rest);
}

TEST_F(CameraShakeTest, AShakeFollowsAMovingViewAndAPauseHoldsIt) {
    brain->Shake({.amplitude = 0.5f, .duration = 0.5f});
    runtime.Step();
    view->transform().SetPosition(Rest + Vector3{4, 0, 0});
    runtime.Step();
    // Measured from the view's new place, the camera is off by just the shake offset, so the jolt
    // is added to the current view and not to where the shake began.
    EXPECT_NEAR(Vector3::Distance(brain->transform().position(), Rest + Vector3{4, 0, 0}),
                brain->ShakeOffset().Magnitude(), 1e-4f);
    EXPECT_GT(brain->ShakeOffset().Magnitude(), 1e-3f);

    const Vector3 held = brain->transform().position();
    Engine::Time::SetTimeScale(0.0f);  // game time stops: so does the shake
    runtime.StepFrames(30);
    EXPECT_TRUE(brain->IsShaking());
    EXPECT_EQ(brain->transform().position(), held);
    Engine::Time::SetTimeScale(1.0f);
    // 25 steps are 0.5 s, the whole duration, so with the two steps before the pause the shake is
    // certainly over.
    runtime.StepFrames(25);
    EXPECT_EQ(brain->transform().position(), (Rest + Vector3{4, 0, 0}));
}

TEST_F(CameraShakeTest, ANewShakeRestartsAndANullOneStops) {
    brain->Shake({.amplitude = 0.5f, .duration = 0.1f});
    runtime.StepFrames(3);
    brain->Shake({.amplitude = 0.5f, .duration = 0.1f});  // a second sting restarts the jolt
    // Six steps make 0.12 s, longer than one shake of 0.1 s. It is still running only because the
    // second call restarted the clock.
    runtime.StepFrames(3);
    EXPECT_TRUE(brain->IsShaking());
    for (Engine::CameraBrain::ShakeSettings none : {Engine::CameraBrain::ShakeSettings{.amplitude = 0.0f},
                                                    Engine::CameraBrain::ShakeSettings{.duration = 0.0f}}) {
        brain->Shake({.amplitude = 0.5f, .duration = 1.0f});
        runtime.Step();
        brain->Shake(none);
        // The shake ends within the call itself, while the camera returns to Rest on the next
        // step.
        EXPECT_FALSE(brain->IsShaking());
        runtime.Step();
        EXPECT_EQ(brain->transform().position(), Rest);
    }
}

}  // namespace
