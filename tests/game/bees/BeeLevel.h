#pragma once
// The bee level fixture: a floor with stairs whose navigation area (3) is the safe zone, two
// spawn points, the player's stand-in and a spawner with the table [(10, 5), (20, 2), (1000, 1)].
// StandOn moves the stand-in and, as the player does, samples the safe area within 0.1 and
// announces entering and leaving it.
#include "engine/animation/AnimationTypes.h"
#include "engine/core/Transform.h"
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavigationTypes.h"
#include "engine/physics/PhysicsTypes.h"
#include "game/bees/BeeSpawnManager.h"
#include "game/bees/BeeTypes.h"
#include "game/events/SpawnBeeEvent.h"
#include "game/events/StairTriggerEvent.h"
#include "game/events/StairTriggerExitEvent.h"
#include "tests/game/GameplayFixture.h"

namespace BeeTest {

constexpr int kSafeAreaMask = 1 << 3;

class BeeLevelTest : public GameplayTest::GameplayFixture {
protected:
    void SetUp() override {
        GameplayFixture::SetUp();
        Engine::RegisterPhysicsTypes(registry());
        Engine::RegisterNavigationTypes(registry());
        Engine::RegisterAnimationTypes(registry());
        Brisklet::Game::RegisterBeeTypes(registry());
        Engine::GameObject* level = Spawn("Prefabs/BeeLevel");
        ASSERT_NE(level, nullptr);
        spawner = level->GetComponentInChildren<Brisklet::Game::BeeSpawnManager>();
        player = level->transform().Find("Player");
        spawnA = level->transform().Find("SpawnA");
        spawnB = level->transform().Find("SpawnB");
        runtime.Step();  // the surface builds
    }

    template <class TEvent>
    void Emit(const TEvent& e) {
        GameplayTest::Bus::EventBus<TEvent>::Emit(nullptr, e);
    }
    /// The navigation-mesh point on the stairs' platform.
    Engine::Vector3 Stairs() const {
        Engine::NavMeshHit hit;
        EXPECT_TRUE(Engine::NavMesh::SamplePosition({8.5f, 1.0f, 0.0f}, hit, 2.0f, kSafeAreaMask));
        return hit.position;
    }
    /// Puts the player at position and announces a change of its safe-zone state.
    void StandOn(Engine::Vector3 position) {
        player->SetPosition(position);
        Engine::NavMeshHit hit;
        bool safe = Engine::NavMesh::SamplePosition(position, hit, 0.1f, kSafeAreaMask);
        if (safe == _safe) return;
        _safe = safe;
        if (safe) {
            ++stairEnters;
            Emit(Brisklet::Game::StairTriggerEvent{});
        } else {
            ++stairExits;
            Emit(Brisklet::Game::StairTriggerExitEvent{});
        }
    }

    Brisklet::Game::BeeSpawnManager* spawner = nullptr;
    Engine::Transform* player = nullptr;
    Engine::Transform* spawnA = nullptr;
    Engine::Transform* spawnB = nullptr;
    int stairEnters = 0;
    int stairExits = 0;
    GameplayTest::EventRecorder<Brisklet::Game::SpawnBeeEvent> spawns;

private:
    bool _safe = false;
};

}  // namespace BeeTest
