#pragma once
// Spawns bees at the designer's spawn points at a rate that rises in stages over the level's play time,
// from the start of play until the player dies; the player's safe zone pauses spawning (not the clock).
// The stage clock starts with the level's play (its first activation), so every level and every retry
// begins with its first stage, however long the session has run.
//
//   stages = {{10, 5}, {20, 2}, {1000, 1}};   // every 5 s for the first 10 s of play, every 2 s until 20 s,
//                                             // then every 1 s
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "framework/events/LevelStartEvent.h"
#include "framework/events/Subscriptions.h"
#include "game/events/DieStateEvent.h"
#include "game/events/StairTriggerEvent.h"
#include "game/events/StairTriggerExitEvent.h"

namespace Engine {
class Prefab;
class TypeRegistry;
}  // namespace Engine

namespace Brisklet::Game {

class BeeSpawnManager final : public Engine::Behaviour {
public:
    /// Registers the component and its stage record with the type registry.
    static void RegisterType(Engine::TypeRegistry& registry);

    /// One row of the stage table.
    struct ChallengeStage {
        float Time = 0.0f;  ///< seconds of play (game time since the level's start) this stage lasts until
        float Cooldown = 1.0f;  ///< seconds between two spawns while this stage is current
    };

    std::vector<Engine::Ref<Engine::Transform>> beeTransforms;  ///< the spawn points
    std::vector<ChallengeStage> stages;                         ///< the stage table, in order of rising Time
    Engine::Ref<Engine::Prefab> beePrefab;                      ///< the bee to create
    Engine::Ref<Engine::Transform> targetTransform;             ///< what bees chase (the player)

    Engine::Ref<Engine::GameObject> bee;  ///< the bee created last

    /// Creates one bee at a random spawn point, parented to it, and announces it with SpawnBeeEvent.
    void SpawnBee();

protected:
    void OnEnable() override;
    void OnDisable() override;
    /// The stage and cooldown step.
    void Update() override;

private:
    void OnLevelStart(Engine::Object* sender, const Tavoro::Common::LevelStartEvent& e);
    void OnDieState(Engine::Object* sender, const DieStateEvent& e);
    void OnStairTrigger(Engine::Object* sender, const StairTriggerEvent& e);
    void OnStairExitTrigger(Engine::Object* sender, const StairTriggerExitEvent& e);
    void Activate();

    bool _isActive = false;
    bool _clockStarted = false;
    float _startedAt = 0.0f;  // game time of the first activation
    int _currentStageIndex = 0;
    float _cdTimer = 0.0f;
    Tavoro::Common::EventBus::Subscriptions<&BeeSpawnManager::OnLevelStart, &BeeSpawnManager::OnDieState,
                                            &BeeSpawnManager::OnStairTrigger,
                                            &BeeSpawnManager::OnStairExitTrigger>
        _subscriptions{this};
};

}  // namespace Brisklet::Game
