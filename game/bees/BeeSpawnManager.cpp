/*
 * Runs a countdown that creates bees while a flag is set. The level-start and stair-exit handlers
 * set that flag through Activate; the death and stair handlers clear it. On each active frame
 * Update picks the stage from the time since the first activation, counts down, and calls SpawnBee
 * when the cooldown runs out. SpawnBee parents the new bee to its spawn point and then emits an
 * event carrying the bee and its target.
 */
#include "game/bees/BeeSpawnManager.h"

#include "engine/content/Prefab.h"
#include "engine/content/TypeRegistry.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "framework/events/EventBus.h"
#include "game/events/SpawnBeeEvent.h"

namespace Brisklet::Game {

namespace Bus = Tavoro::Common::EventBus;
using Tavoro::Common::LevelStartEvent;

void BeeSpawnManager::OnEnable() {
    _subscriptions.Enable();
}

void BeeSpawnManager::OnDisable() {
    _subscriptions.Disable();
}

void BeeSpawnManager::Update() {
    // An empty stage table spawns nothing.
    if (!_isActive || stages.empty()) return;
    const int lastStage = static_cast<int>(stages.size()) - 1;
    // The stage index only moves forward and stops at the last row, whose Time therefore never
    // ends it. With rows ending at 10, 20 and 1000, a play time of 12 moves the index from 0 to 1,
    // since 10 < 12 but 20 is not.
    const float playTime = Engine::Time::time() - _startedAt;
    while (_currentStageIndex < lastStage && stages[_currentStageIndex].Time < playTime) ++_currentStageIndex;
    // The timer starts at zero, so the first active frame spawns at once. While spawning is paused
    // this line isn't reached, and the remaining cooldown carries over.
    _cdTimer -= Engine::Time::deltaTime();
    if (_cdTimer <= 0.0f) {
        SpawnBee();
        // The cooldown is assigned rather than added, so a long frame yields one bee and its
        // overshoot is dropped. It restarts even when SpawnBee returned without creating anything.
        _cdTimer = stages[_currentStageIndex].Cooldown;
    }
}

void BeeSpawnManager::SpawnBee() {
    // Without spawn points nothing is created.
    if (beeTransforms.empty()) return;
    const int index = Engine::Random::Range(0, static_cast<int>(beeTransforms.size()));
    Engine::Transform* point = beeTransforms[index].get();
    if (!point) return;
    // The bee takes its position from the spawn point but its rotation from the spawner.
    bee = Engine::Instantiate(beePrefab, point->position(), transform().rotation());
    Engine::GameObject* created = bee.get();
    if (!created) return;
    created->transform().SetParent(point, true);
    // Emitted last, so listeners receive a bee that is already parented.
    Bus::EventBus<SpawnBeeEvent>::Emit(this, SpawnBeeEvent(created, targetTransform.get()));
}

void BeeSpawnManager::OnLevelStart(Engine::Object*, const LevelStartEvent&) {
    Activate();
}

void BeeSpawnManager::OnDieState(Engine::Object*, const DieStateEvent&) {
    _isActive = false;
}

void BeeSpawnManager::OnStairTrigger(Engine::Object*, const StairTriggerEvent&) {
    _isActive = false;
}

void BeeSpawnManager::OnStairExitTrigger(Engine::Object*, const StairTriggerExitEvent&) {
    Activate();
}

void BeeSpawnManager::Activate() {
    _isActive = true;
    // Later activations keep the first start time. If play starts at 100 and spawning pauses from
    // 105 to 115, play time on resuming is 15, not 5.
    if (_clockStarted) return;
    _clockStarted = true;
    _startedAt = Engine::Time::time();
}

void BeeSpawnManager::RegisterType(Engine::TypeRegistry& registry) {
    registry.Record<ChallengeStage>("ChallengeStage")
        .Field("Time", &ChallengeStage::Time)
        .Field("Cooldown", &ChallengeStage::Cooldown);
    registry.Component<BeeSpawnManager>("BeeSpawnManager")
        .Field("beeTransforms", &BeeSpawnManager::beeTransforms)
        .Field("stages", &BeeSpawnManager::stages)
        .Field("beePrefab", &BeeSpawnManager::beePrefab)
        .Required()
        .Field("targetTransform", &BeeSpawnManager::targetTransform)
        .Method("SpawnBee", &BeeSpawnManager::SpawnBee);
}

}  // namespace Brisklet::Game
