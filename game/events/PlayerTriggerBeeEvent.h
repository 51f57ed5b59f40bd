#pragma once
// Sent by a Bee that touched the player. Heard by HealthBarController, ParticleKiller, StingFeedback,
// StingFlash, GameAudioListener and the app's LevelReport.
#include "engine/animation/Animator.h"
#include "engine/animation/ParticleEffect.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace Engine {
class TypeRegistry;
}

namespace Brisklet::Game {

struct PlayerTriggerBeeEvent {
    /// Takes (amountOfDamage, beeObject, animator, beeParticle).
    PlayerTriggerBeeEvent(float amountOfDamage, Engine::Ref<Engine::GameObject> beeObject,
                          Engine::Ref<Engine::Animator> animator,
                          Engine::Ref<Engine::ParticleEffect> beeParticle)
        : BeeObject(beeObject),
          Animator(animator),
          BeeParticle(beeParticle),
          AmountOfDamage(amountOfDamage) {}

    Engine::Ref<Engine::GameObject> BeeObject;        ///< the bee that touched the player
    Engine::Ref<Engine::Animator> Animator;           ///< its animator
    Engine::Ref<Engine::ParticleEffect> BeeParticle;  ///< its particle system
    float AmountOfDamage;                             ///< the damage it deals

    /// Describes the record's members to the type registry (the bus's argument log prints them).
    static void RegisterType(Engine::TypeRegistry& registry);
};

}  // namespace Brisklet::Game
