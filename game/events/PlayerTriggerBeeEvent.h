#pragma once
// Emitted by a bee that touched the player.
#include <tuple>

#include "engine/animation/Animator.h"
#include "engine/animation/ParticleEffect.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "framework/utility/ObjectSummary.h"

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

    /// Members printed by the bus's argument log.
    static constexpr auto SummaryMembers() {
        namespace Summary = Tavoro::Common::Utility::Summary;
        return std::tuple(Summary::Field("BeeObject", &PlayerTriggerBeeEvent::BeeObject),
                          Summary::Field("Animator", &PlayerTriggerBeeEvent::Animator),
                          Summary::Field("BeeParticle", &PlayerTriggerBeeEvent::BeeParticle),
                          Summary::Field("AmountOfDamage", &PlayerTriggerBeeEvent::AmountOfDamage));
    }
};

}  // namespace Brisklet::Game
