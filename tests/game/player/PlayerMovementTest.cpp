// Steering the character: the first physics step with input turns it and does not move it,
// later steps move it by the stick's direction only; the safe-zone events on the stairs' navigation
// area; a dead character no longer moves; the vacuum markers follow the vacuum every frame.
#include <gtest/gtest.h>

#include "framework/events/EventBus.h"
#include "game/events/ChangedSpeedEvent.h"
#include "game/events/DieStateEvent.h"
#include "game/events/StairTriggerEvent.h"
#include "game/events/StairTriggerExitEvent.h"
#include "tests/game/player/PlayerScene.h"

namespace {

namespace Bus = Brisklet::Tavoro::Common::EventBus;
namespace Game = Brisklet::Game;
using GameplayTest::EventRecorder;

// Every test here starts with the character at the origin. The three frames in SetUp matter:
// before the navigation mesh is built and the agent stands on it, a check on movement would say
// nothing about steering.
class PlayerMovementTest : public PlayerTest::PlayerScene {
protected:
    void SetUp() override {
        PlayerScene::SetUp();
        MakePlayer({0.0f, 0.0f, 0.0f});
        runtime.StepFrames(3);  // the mesh is built and the agent stands on it
    }
    // Compares x and z only, so a height change never fails a test. An empty offset, as in {},
    // means the character must not have moved in the plane.
    void ExpectMovedBy(Engine::Vector3 from, Engine::Vector3 offset, const char* what) const {
        EXPECT_NEAR(Position().x - from.x, offset.x, 1e-4f) << what;
        EXPECT_NEAR(Position().z - from.z, offset.z, 1e-4f) << what;
    }
};

// movementSpeed is the speed in use and drops to 0 at rest, while moveSpeed() is the speed the
// character would walk at and stays 5.
TEST_F(PlayerMovementTest, StickAtRestKeepsTheCharacterStillAndFreezesTheAnimation) {
    const Engine::Vector3 start = Position();
    runtime.StepFrames(10);
    ExpectMovedBy(start, {}, "at rest");
    EXPECT_EQ(player->movementSpeed, 0.0f);
    EXPECT_EQ(player->playerAnimator->speed, 0.0f);
    EXPECT_EQ(player->moveSpeed(), 5.0f);
}

TEST_F(PlayerMovementTest, FirstStepTurnsThenOnlyTheDirectionCounts) {
    // The sticks have lengths 0.5, 0.05 and 1, yet all must give speed 5. The first normalizes to
    // (0.6, 0, 0.8), and so does the second at a tenth of its push.
    const Engine::Vector2 sticks[] = {{0.3f, 0.4f}, {0.03f, 0.04f}, {-0.6f, -0.8f}};
    for (Engine::Vector2 value : sticks) {
        // A step at rest makes the next input a first step again; without it the second and third
        // sticks would move the character at once instead of only turning it.
        stick->SetValue({0.0f, 0.0f});
        runtime.Step();
        const Engine::Vector3 direction = Engine::Vector3(value.x, 0.0f, value.y).Normalized();
        const Engine::Vector3 start = Position();
        stick->SetValue(value);
        runtime.Step();
        ExpectMovedBy(start, {}, "the first step only turns");
        EXPECT_EQ(player->movementSpeed, 5.0f);
        const Engine::Vector3 forward = player->transform().forward();
        EXPECT_NEAR(forward.x, direction.x, 1e-4f);
        EXPECT_NEAR(forward.z, direction.z, 1e-4f);
        EXPECT_EQ(player->playerAnimator->speed, 1.0f);
        EXPECT_TRUE(player->playerAnimator->GetBool("isWalk"));

        // start was taken before the turning step, so the distance covers eleven steps of which
        // ten move: 10 * 0.02 * 5 = 1 unit, or (0.6, 0.8) in x and z for the first stick.
        runtime.StepFrames(10);  // one physics step per frame of 0.02 s
        ExpectMovedBy(start, direction * (10 * 0.02f * 5.0f), "ten steps at full speed");
    }
}

TEST_F(PlayerMovementTest, ReleasedStickStopsAtOnceAndLeavesTheWalkFlagOn) {
    stick->SetValue({1.0f, 0.0f});
    runtime.StepFrames(5);
    stick->SetValue({0.0f, 0.0f});
    // Taken after the release but before the next step, so even one step of gliding on would show.
    const Engine::Vector3 start = Position();
    runtime.StepFrames(3);
    ExpectMovedBy(start, {}, "released");
    EXPECT_EQ(player->movementSpeed, 0.0f);
    EXPECT_EQ(player->playerAnimator->speed, 0.0f);
    // The animation stands still because its speed is 0, not because the flag is cleared, so the
    // flag can't be used to tell whether the character moves.
    EXPECT_TRUE(player->playerAnimator->GetBool("isWalk"));
}

// Each event multiplies the speed by 1.4, so two give 5 * 1.96 = 9.8, and five moving steps cover
// 5 * 0.02 * 9.8 = 0.98 units.
TEST_F(PlayerMovementTest, SpeedUpgradeAppliesFromTheNextStepWithInput) {
    Bus::EventBus<Game::ChangedSpeedEvent>::Emit(nullptr, Game::ChangedSpeedEvent(5));
    Bus::EventBus<Game::ChangedSpeedEvent>::Emit(nullptr, Game::ChangedSpeedEvent(5));
    EXPECT_FLOAT_EQ(player->moveSpeed(), 5.0f * 1.4f * 1.4f);
    stick->SetValue({0.0f, 1.0f});
    // Uses up the step that only turns, so that all five steps measured below move.
    runtime.Step();
    const Engine::Vector3 start = Position();
    runtime.StepFrames(5);
    ExpectMovedBy(start, {0.0f, 0.0f, 5 * 0.02f * 5.0f * 1.96f}, "upgraded speed");
}

TEST_F(PlayerMovementTest, DeadCharacterIgnoresTheStick) {
    Bus::EventBus<Game::DieStateEvent>::Emit(nullptr, Game::DieStateEvent{});
    const Engine::Vector3 start = Position();
    stick->SetValue({1.0f, 0.0f});
    runtime.StepFrames(10);
    ExpectMovedBy(start, {}, "dead");
    // Unlike after a release, the flag is off here, since the stick was never read as walking.
    EXPECT_FALSE(player->playerAnimator->GetBool("isWalk"));
}

TEST_F(PlayerMovementTest, VacuumMarkersFollowTheVacuumEveryFrame) {
    Engine::GameObject* full = player->fullObject.get();
    Engine::GameObject* suction = player->vacuumEffect.get();
    EXPECT_FALSE(full->activeSelf());
    EXPECT_TRUE(suction->activeSelf());
    // An amount equal to the capacity already counts as full. The field is set directly, so the
    // markers can change only by the per-frame check in the next step.
    vacuum->collectedHoneyAmount = vacuum->honeyMaxCapacity;
    Bus::EventBus<Game::DieStateEvent>::Emit(nullptr, Game::DieStateEvent{});  // also after a death
    runtime.Step();
    EXPECT_TRUE(full->activeSelf());
    EXPECT_FALSE(suction->activeSelf());
    vacuum->collectedHoneyAmount = 0;
    runtime.Step();
    EXPECT_FALSE(full->activeSelf());
    EXPECT_TRUE(suction->activeSelf());
}

// The recorders are members, so they exist before a test body spawns its character and can also
// catch events from its first frames. Each test places the character itself, as the starting point
// decides what is announced.
class SafeZoneTest : public PlayerTest::PlayerScene {
protected:
    EventRecorder<Game::StairTriggerEvent> entered;
    EventRecorder<Game::StairTriggerExitEvent> left;
};

TEST_F(SafeZoneTest, WalkingOntoAndOffTheSafeAreaAnnouncesEachChangeOnce) {
    MakePlayer({2.0f, 0.0f, 0.0f});
    runtime.StepFrames(10);
    EXPECT_EQ(entered.Count() + left.Count(), 0) << "standing off the safe area";

    stick->SetValue({1.0f, 0.0f});
    // The frame limit ends the loop if the character gets stuck. At 0.1 units a step, the 5 units
    // take about 50 steps on the flat, so 250 leaves ample room for the stairs.
    for (int frame = 0; frame < 250 && Position().x < 7.0f; ++frame) runtime.Step();
    ASSERT_GE(Position().x, 7.0f) << "the character climbs the stairs";
    EXPECT_GT(Position().y, 0.5f);
    EXPECT_EQ(entered.Count(), 1);
    EXPECT_EQ(entered.senders[0], player);
    EXPECT_EQ(left.Count(), 0);

    stick->SetValue({0.0f, 0.0f});
    runtime.StepFrames(20);
    EXPECT_EQ(entered.Count(), 1) << "standing still announces nothing";

    stick->SetValue({-1.0f, 0.0f});
    // At 5 units a second this is enough for up to 7.5 units, which takes the character from x = 7
    // back below 4 and off the safe area.
    runtime.StepSeconds(1.5f);
    EXPECT_LT(Position().x, 4.0f);
    EXPECT_EQ(entered.Count(), 1);
    EXPECT_EQ(left.Count(), 1);
}

// Starting inside counts as entering, so code that listens for the event needs no separate check
// of the starting place.
TEST_F(SafeZoneTest, CharacterStartingInTheSafeZoneAnnouncesItInItsFirstFrames) {
    MakePlayer({8.5f, 0.8f, 0.0f});
    runtime.StepFrames(3);
    EXPECT_EQ(entered.Count(), 1);
    EXPECT_EQ(left.Count(), 0);
}

}  // namespace
