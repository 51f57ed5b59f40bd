// A sting shakes the real camera for a moment and rumbles a gamepad that has motors, only while the
// haptics setting is on; without a gamepad a sting only shakes.
#include <gtest/gtest.h>

#include "engine/camera/CameraBrain.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/Input.h"
#include "engine/core/Transform.h"
#include "framework/events/EventBus.h"
#include "game/audio/AudioSettings.h"
#include "game/cameras/StingFeedback.h"
#include "game/events/PlayerTriggerBeeEvent.h"
#include "tests/game/support/GameFixture.h"

namespace {

using namespace Brisklet::Game;
using Engine::Vector3;

// Checks that one sting event leads to two separate effects, a camera shake and a gamepad rumble.
// The fixture sets up a brain with a single virtual camera at a fixed place, so any distance from
// that place is the shake. Rumble is read by taking the pending request from the input system. The
// camera's way back to rest is tested first, then the conditions for a rumble: a connected pad,
// motors in it and the haptics setting.
class StingFeedbackTest : public GameTest::GameFixture {
protected:
    static constexpr Vector3 Rest{0, 11, -8};
    Engine::CameraBrain* brain = nullptr;
    StingFeedback* feedback = nullptr;

    void SetUp() override {
        GameFixture::SetUp();
        brain = Engine::GameObject::Create("Main Camera")->AddComponent<Engine::CameraBrain>();
        // Without a blend the camera is at the view from its first frame, and no blending movement
        // can pass for a shake.
        brain->defaultBlend = 0.0f;
        Engine::GameObject* view = Engine::GameObject::Create("Play");
        view->transform().SetPosition(Rest);
        view->AddComponent<Engine::VirtualCamera>();
        feedback = Engine::GameObject::Create("Cameras")->AddComponent<StingFeedback>();
        Step();
    }
    // The event carries no bee, animator or particle, so the feedback has to work without them.
    static void Sting() {
        Brisklet::Tavoro::Common::EventBus::EventBus<PlayerTriggerBeeEvent>::Emit(
            nullptr, PlayerTriggerBeeEvent(50.0f, nullptr, nullptr, nullptr));
    }
    // Taking a request also clears it. A false after an earlier rumble therefore means that no new
    // one was made.
    static bool Rumbled(Engine::GamepadRumble& rumble) { return Engine::Input::TakeGamepadRumble(rumble); }
};

TEST_F(StingFeedbackTest, AStingShakesTheCameraForItsDurationThenItRestsWhereTheViewIs) {
    feedback->shakeDuration = 0.2f;
    Sting();
    int moved = 0;
    for (int frame = 0; frame < 9; ++frame) {  // 0.18 s
        Step();
        if (Vector3::Distance(brain->transform().position(), Rest) > 1e-3f) ++moved;
    }
    // Nine frames of 0.02 s stay within the 0.2 s shake. Two may miss, because a frame's offset
    // can happen to be close to zero.
    EXPECT_GE(moved, 7);
    StepSeconds(0.04f);
    EXPECT_FALSE(brain->IsShaking());
    // Exact equality: the shake is an offset on top of the view and must leave no remainder
    // behind.
    EXPECT_EQ(brain->transform().position(), Rest);

    feedback->SetEnabled(false);  // no longer listening
    Sting();
    Step();
    EXPECT_FALSE(brain->IsShaking());
}

TEST_F(StingFeedbackTest, AStingRumblesAGamepadOnlyWhileHapticsAreOn) {
    Engine::GamepadRumble rumble;
    Sting();  // no gamepad: nothing to rumble, the shake still comes
    EXPECT_FALSE(Rumbled(rumble));
    EXPECT_TRUE(brain->IsShaking());

    Engine::Input::FeedGamepadConnected(true);
    Sting();
    // An assertion that ends the test, because the checks below read the values this call fills
    // in.
    ASSERT_TRUE(Rumbled(rumble));
    EXPECT_EQ(rumble.lowFrequency, feedback->rumbleStrength);
    EXPECT_EQ(rumble.highFrequency, feedback->rumbleStrength);
    EXPECT_EQ(rumble.seconds, feedback->rumbleSeconds);

    // The pad stays connected, so the setting is all that differs from the sting before.
    AudioSettings::SetHapticsOn(false);
    Sting();
    EXPECT_FALSE(Rumbled(rumble));
    // Turned on again, so that the missing rumble below is due to the pad's lack of motors.
    AudioSettings::SetHapticsOn(true);

    Engine::Input::FeedGamepadDisconnected();
    Engine::Input::FeedGamepadConnected(false);  // a pad without motors
    Sting();
    EXPECT_FALSE(Rumbled(rumble));
}

}  // namespace
