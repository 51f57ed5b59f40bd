#pragma once
// Sent by a Bee that entered the vacuum. Heard by HoneyBackPackController and ParticleKiller.
#include "engine/animation/Animator.h"
#include "engine/animation/ParticleEffect.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace Engine {
class TypeRegistry;
}

namespace Brisklet::Game {

struct VacuumTriggerBeeEvent {
    /// The members in declaration order.
    VacuumTriggerBeeEvent(int collectedBeeAmount, Engine::Ref<Engine::GameObject> bee,
                          Engine::Ref<Engine::Animator> animator,
                          Engine::Ref<Engine::ParticleEffect> beeParticle, int maxCapacity)
        : CollectedBeeAmount(collectedBeeAmount),
          Bee(bee),
          Animator(animator),
          BeeParticle(beeParticle),
          MaxCapacity(maxCapacity) {}

    int CollectedBeeAmount;                           ///< the amount the bee adds
    Engine::Ref<Engine::GameObject> Bee;              ///< the bee
    Engine::Ref<Engine::Animator> Animator;           ///< its animator
    Engine::Ref<Engine::ParticleEffect> BeeParticle;  ///< its particle system
    int MaxCapacity;                                  ///< the vacuum's capacity

    /// Describes the record's members to the type registry (the bus's argument log prints them).
    static void RegisterType(Engine::TypeRegistry& registry);
};

}  // namespace Brisklet::Game
