// The spawner's stage table, its start and stop events, and the safe-zone pause on the stairs'
// navigation area of a real level.
#include <gtest/gtest.h>

#include <vector>

#include "engine/animation/AnimationTypes.h"
#include "engine/core/Transform.h"
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/navigation/NavigationTypes.h"
#include "engine/physics/PhysicsTypes.h"
#include "framework/events/LevelStartEvent.h"
#include "game/bees/Bee.h"
#include "game/bees/BeeTypes.h"
#include "game/events/DieStateEvent.h"
#include "game/events/SpawnBeeEvent.h"
#include "game/events/StairTriggerEvent.h"
#include "game/events/StairTriggerExitEvent.h"
#include "tests/game/bees/BeeLevel.h"

namespace {

using namespace Brisklet::Game;
using BeeTest::BeeLevelTest;
using Brisklet::Tavoro::Common::LevelStartEvent;

/// The gap that must follow a spawn at game time t with the table [(10, 5), (20, 2), (1000, 1)].
float ExpectedGapAfter(float t) {
    // The bounds are strict, so a spawn at exactly 10 would still be followed by 5 s. The tests
    // expect 12 after 10, which needs the spawn listed as 10 to fall just past the bound.
    return t > 20.0f ? 1.0f : t > 10.0f ? 2.0f : 5.0f;
}

// Compares each gap with the stage at the earlier of its two spawns, because the cooldown is
// chosen when a bee appears. The times must count from the start of play. Fewer than two times
// check nothing, so the callers also check the number of spawns.
void ExpectGapsFollowTheTable(const std::vector<float>& times) {
    for (size_t i = 1; i < times.size(); ++i)
        EXPECT_NEAR(times[i] - times[i - 1], ExpectedGapAfter(times[i - 1]), 0.03f)
            << "spawn " << i << " at " << times[i];
}

TEST_F(BeeLevelTest, FromGameTimeZeroTheCooldownFollowsTheStageCurrentAtEachSpawn) {
    Emit(LevelStartEvent(0, 0));
    runtime.Step();
    ASSERT_EQ(spawns.Count(), 1) << "the first bee comes in the first active frame";
    runtime.StepSeconds(29.5f);
    // 0, 5, 10 (every 5 s), 12 ... 20 (every 2 s), 21 ... 29 (every 1 s).
    EXPECT_EQ(spawns.Count(), 3 + 5 + 9);
    ExpectGapsFollowTheTable(spawns.times);
    EXPECT_EQ(spawns.senders[0], spawner);
    EXPECT_EQ(spawns.events.back().Player.get(), player);
    // The spawner's bee field follows the latest spawn, so it matches the last event and not the
    // first.
    EXPECT_EQ(spawner->bee.get(), spawns.events.back().Bee.get());
}

TEST_F(BeeLevelTest, StartedAtGameTimeTwentyFiveTheStagesCountFromTheLevelStart) {
    // By game time 25 the table would already be in its last stage, with a bee every second. A
    // spawner that read the game time instead of the time since the start would fail the count
    // below.
    runtime.StepSeconds(25.0f);
    EXPECT_EQ(spawns.Count(), 0) << "nothing spawns before the level starts";
    Emit(LevelStartEvent(0, 0));
    runtime.Step();
    ASSERT_EQ(spawns.Count(), 1);
    const float startedAt = spawns.times[0];
    runtime.StepSeconds(29.5f);
    EXPECT_EQ(spawns.Count(), 3 + 5 + 9) << "the gentle first stage comes first, not the last one";
    std::vector<float> sincePlay;
    // Shifts the times so that the first spawn is 0; one at startedAt + 5 becomes 5 and is checked
    // against the first stage.
    for (float t : spawns.times) sincePlay.push_back(t - startedAt);
    ExpectGapsFollowTheTable(sincePlay);
}

TEST_F(BeeLevelTest, ABeeIsBornAtASpawnPointAsItsChildFacingLikeTheSpawner) {
    Emit(LevelStartEvent(0, 0));
    runtime.Step();
    Engine::GameObject* bee = spawner->bee.get();
    ASSERT_NE(bee, nullptr);
    Engine::Transform* point = bee->transform().parent();
    // Either spawn point will do, as the test does not fix which one is chosen.
    ASSERT_TRUE(point == spawnA || point == spawnB);
    EXPECT_LT(Engine::Vector3::Distance(bee->transform().position(), point->position()), 0.3f);
    EXPECT_EQ(bee->GetComponent<Bee>()->targetTransform.get(), player);
}

TEST_F(BeeLevelTest, TheStairsOfTheNavigationMeshPauseSpawningAndFreezeTheBees) {
    Emit(LevelStartEvent(0, 0));
    runtime.StepSeconds(1.0f);
    ASSERT_EQ(spawns.Count(), 1);
    Engine::NavMeshAgent* agent = spawner->bee->GetComponent<Bee>()->navAgent.get();

    StandOn(Stairs());
    EXPECT_EQ(stairEnters, 1);
    runtime.StepSeconds(0.3f);  // the agent brakes
    EXPECT_FLOAT_EQ(agent->speed(), 0.0f);
    // Taken after the braking time, so the distance below measures only movement during the pause.
    Engine::Vector3 frozen = agent->transform().position();
    // Longer than the 5 s cooldown, so a cooldown that kept running would have produced a second
    // bee by now.
    runtime.StepSeconds(6.0f);
    EXPECT_EQ(spawns.Count(), 1) << "no new bees while the player is safe";
    EXPECT_LT(Engine::Vector3::Distance(agent->transform().position(), frozen), 0.05f);

    // The origin lies outside the safe area, so StandOn sees a change of state and sends the exit
    // event.
    StandOn({0, 0, 0});
    EXPECT_EQ(stairExits, 1);
    EXPECT_FLOAT_EQ(agent->speed(), 2.0f) << "the bee's own speed comes back";
    // One second of the 5 s cooldown had passed before the pause, which leaves 4 s. After 3.9 s
    // there is still one bee, and at 4.1 s the second has come.
    runtime.StepSeconds(3.9f);
    EXPECT_EQ(spawns.Count(), 1) << "the cooldown continues from the 4 s it had left";
    runtime.StepSeconds(0.2f);
    EXPECT_EQ(spawns.Count(), 2);
    EXPECT_GT(Engine::Vector3::Distance(agent->transform().position(), frozen), 0.5f) << "chasing again";
}

TEST_F(BeeLevelTest, LeavingTheStairsBeforeTheStartAlreadySpawnsAndDeathStopsOnlySpawning) {
    // Sent directly because StandOn announces only changes, and the player has not been on the
    // stairs. The exit event alone is enough to start the spawner.
    Emit(StairTriggerExitEvent{});
    runtime.Step();
    ASSERT_EQ(spawns.Count(), 1);
    Engine::Transform& bee = spawner->bee->transform();
    Emit(DieStateEvent{});
    Engine::Vector3 before = bee.position();
    // Again longer than the first cooldown, so the unchanged count shows that the spawning
    // stopped. At 2 m/s the bee can cover up to 12 m in this time.
    runtime.StepSeconds(6.0f);
    EXPECT_EQ(spawns.Count(), 1);
    EXPECT_GT(Engine::Vector3::Distance(bee.position(), before), 5.0f) << "bees already there keep chasing";
}

}  // namespace
