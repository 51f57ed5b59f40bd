// The switcher's priorities at level start and after the first touch, and the followers.
#include <gtest/gtest.h>

#include "engine/camera/CameraBrain.h"
#include "engine/camera/CameraTypes.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/Transform.h"
#include "game/cameras/ArrowRotateScript.h"
#include "game/cameras/BarFollowPlayer.h"
#include "game/cameras/FollowMoneyTransform.h"
#include "game/cameras/FollowPlayer.h"
#include "game/cameras/GameCameraTypes.h"
#include "game/events/CameraChangedEvent.h"
#include "tests/game/GameplayFixture.h"

namespace {

using namespace Brisklet::Game;
using Engine::Vector3;

// Loads a rig with the two virtual cameras, the brain and the switcher. The tests drive it by
// stepping frames and sending a single kind of event, then read the result from the priorities and
// from which camera is live.
class CameraSwitchTest : public GameplayTest::GameplayFixture {
protected:
    void SetUp() override {
        GameplayFixture::SetUp();
        Engine::RegisterCameraTypes(registry());
        RegisterGameCameraTypes(registry());
        Engine::GameObject* rig = Spawn("Prefabs/CameraRig");
        ASSERT_NE(rig, nullptr);
        opening = rig->transform().Find("Opening")->gameObject().GetComponent<Engine::VirtualCamera>();
        play = rig->transform().Find("Play")->gameObject().GetComponent<Engine::VirtualCamera>();
        brain = rig->GetComponentInChildren<Engine::CameraBrain>();
    }
    // Sends the event directly, so no input is simulated. Each call asks for one swap of the two
    // cameras.
    void Touch() { GameplayTest::Bus::EventBus<CameraChangedEvent>::Emit(nullptr, CameraChangedEvent{}); }

    Engine::VirtualCamera* opening = nullptr;
    Engine::VirtualCamera* play = nullptr;
    Engine::CameraBrain* brain = nullptr;
};

TEST_F(CameraSwitchTest, TheOpeningCameraGoesLiveInALaterFrameWithoutAnyEvent) {
    runtime.Step();  // the switcher's first frame starts the switch
    // The switch is spread over frames: after the first step the priority is still 0, and only the
    // second step raises it.
    EXPECT_EQ(opening->priority, 0);
    runtime.Step();
    EXPECT_EQ(opening->priority, 1);
    EXPECT_EQ(play->priority, 0);
    EXPECT_TRUE(opening->IsLive());
    EXPECT_EQ(brain->ActiveVirtualCamera(), opening);
}

TEST_F(CameraSwitchTest, TheFirstTouchMakesThePlayCameraLiveAfterWaitTime) {
    // Lets the opening switch finish first, so that the touch swaps away from a camera that is
    // already live.
    runtime.StepFrames(5);
    Touch();
    // 1.48 s and then 0.04 s more put the checks at 1.48 and 1.52 s, one on each side of the 1.5 s
    // wait.
    runtime.StepSeconds(1.48f);
    EXPECT_EQ(opening->priority, 1) << "still the opening camera before 1.5 s";
    runtime.StepSeconds(0.04f);
    EXPECT_EQ(opening->priority, 0);
    EXPECT_EQ(play->priority, 1);
    EXPECT_TRUE(play->IsLive());
    EXPECT_FALSE(opening->IsLive());
    // The play camera is live now, so the same event leads back to the opening camera after the
    // same wait.
    Touch();
    runtime.StepSeconds(1.52f);
    EXPECT_TRUE(opening->IsLive()) << "each further event swaps them again";
}

class FollowerTest : public GameplayTest::GameplayFixture {
protected:
    // These initialisers run in declaration order when the fixture is constructed, before SetUp.
    // The object must stay above the reference that is taken from it.
    Engine::GameObject* playerObject = Engine::GameObject::Create("Player");
    Engine::Transform& player = playerObject->transform();

    // Places the object before adding the component, so a follower finds itself at its starting
    // position from the beginning.
    template <class T>
    T* Follower(Vector3 position) {
        Engine::GameObject* go = Engine::GameObject::Create("Follower");
        go->transform().SetPosition(position);
        return go->AddComponent<T>();
    }
};

TEST_F(FollowerTest, FollowersCopyWhatTheirKindCopies) {
    auto* full = Follower<FollowPlayer>({});
    auto* bar = Follower<BarFollowPlayer>({});
    // Starts at height 4, unlike the player's 0.5, to show that this follower keeps its own
    // height.
    auto* money = Follower<FollowMoneyTransform>({0, 4, 0});
    full->player = bar->player = money->player = playerObject;
    // Differs from the player's 90 degrees, so a bar that copied the rotation would be noticed.
    bar->transform().SetEulerAngles({0, 45, 0});
    player.SetPosition({3, 0.5f, -2});
    player.SetEulerAngles({0, 90, 0});
    runtime.Step();
    EXPECT_LT(Vector3::Distance(full->transform().position(), {3, 0.5f, -2}), 1e-5f);
    EXPECT_LT(Engine::Quaternion::Angle(full->transform().rotation(), player.rotation()), 0.01f);
    EXPECT_LT(Vector3::Distance(bar->transform().position(), {3, 0.5f, -2}), 1e-5f);
    EXPECT_NEAR(bar->transform().eulerAngles().y, 45.0f, 0.01f) << "the bar keeps its rotation";
    // From the player at (3, 0.5, -2), x is shifted by 2.7 to 5.7, y stays at the follower's own 4
    // and z is copied.
    EXPECT_LT(Vector3::Distance(money->transform().position(), {5.7f, 4, -2}), 1e-5f);
}

TEST_F(FollowerTest, TheArrowTurnsByTheHeadingToItsTarget) {
    struct Case {
        Vector3 target;
        float angle;
    };
    // With the arrow at the origin, the angle is the target's heading from +z towards +x, less 180
    // degrees: (5, 0, 0) has heading 90, which gives -90. The third target is raised to y = 3 and
    // still gives 0, so height plays no part.
    const Case cases[] = {
        {{0, 0, 5}, -180.0f}, {{5, 0, 0}, -90.0f}, {{0, 3, -5}, 0.0f}, {{-5, 0, 0}, -270.0f}};
    auto* arrow = Follower<ArrowRotateScript>({});
    arrow->target = &player;
    for (const Case& c : cases) {
        player.SetPosition(c.target);
        runtime.Step();
        Engine::Quaternion expected = Engine::Quaternion::AngleAxis(c.angle, Vector3::Forward());
        // Compares the angle between rotations instead of Euler values, so -270 and 90 degrees
        // count as the same turn.
        EXPECT_LT(Engine::Quaternion::Angle(arrow->transform().localRotation(), expected), 0.01f)
            << c.target.x << ", " << c.target.z;
    }
}

}  // namespace
