#pragma once
// Emitted by a bee that entered the vacuum.
#include <tuple>

#include "engine/animation/Animator.h"
#include "engine/animation/ParticleEffect.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "framework/utility/ObjectSummary.h"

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

    /// Members printed by the bus's argument log.
    static constexpr auto SummaryMembers() {
        namespace Summary = Tavoro::Common::Utility::Summary;
        return std::tuple(Summary::Field("CollectedBeeAmount", &VacuumTriggerBeeEvent::CollectedBeeAmount),
                          Summary::Field("Bee", &VacuumTriggerBeeEvent::Bee),
                          Summary::Field("Animator", &VacuumTriggerBeeEvent::Animator),
                          Summary::Field("BeeParticle", &VacuumTriggerBeeEvent::BeeParticle),
                          Summary::Field("MaxCapacity", &VacuumTriggerBeeEvent::MaxCapacity));
    }
};

}  // namespace Brisklet::Game
