#pragma once
// Registers the bee and spawner components and the stage record with the content type registry.
namespace Engine {
class TypeRegistry;
}

namespace Brisklet::Game {

/// Registers ChallengeStage (Time, Cooldown), Bee (speed, collectedBeeAmount, animator, beeParticle,
/// amountOfDamage, navAgent) and BeeSpawnManager (beeTransforms, stages, beePrefab, targetTransform; SpawnBee).
void RegisterBeeTypes(Engine::TypeRegistry& registry);

}  // namespace Brisklet::Game
