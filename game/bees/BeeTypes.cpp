/*
 * Ties the names used in content to the members of the bee classes, so that stored values can
 * reach them. The strings are separate from the C++ identifiers: renaming a member here does not
 * rename it in content.
 */
#include "game/bees/BeeTypes.h"

#include "engine/animation/Animator.h"
#include "engine/animation/ParticleEffect.h"
#include "engine/content/Prefab.h"
#include "engine/content/TypeRegistry.h"
#include "engine/navigation/NavMeshAgent.h"
#include "game/bees/Bee.h"
#include "game/bees/BeeSpawnManager.h"

namespace Brisklet::Game {

void RegisterBeeTypes(Engine::TypeRegistry& registry) {
    using Stage = BeeSpawnManager::ChallengeStage;
    // Describes one row of the table that the spawner's stages field holds.
    registry.Record<Stage>("ChallengeStage").Field("Time", &Stage::Time).Field("Cooldown", &Stage::Cooldown);
    // targetTransform is left out because OnSpawnBee fills it at run time.
    registry.Component<Bee>("Bee")
        .Field("speed", &Bee::speed)
        .Field("collectedBeeAmount", &Bee::collectedBeeAmount)
        .Field("animator", &Bee::animator)
        .Field("beeParticle", &Bee::beeParticle)
        .Field("amountOfDamage", &Bee::amountOfDamage)
        .Field("navAgent", &Bee::navAgent);
    // SpawnBee is registered as a method, so it can be reached by name as well as from Update.
    registry.Component<BeeSpawnManager>("BeeSpawnManager")
        .Field("beeTransforms", &BeeSpawnManager::beeTransforms)
        .Field("stages", &BeeSpawnManager::stages)
        .Field("beePrefab", &BeeSpawnManager::beePrefab)
        .Field("targetTransform", &BeeSpawnManager::targetTransform)
        .Method("SpawnBee", &BeeSpawnManager::SpawnBee);
}

}  // namespace Brisklet::Game
