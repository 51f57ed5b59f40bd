/*
 * Registers three engine references and then the damage, in the order they are declared; the
 * constructor differs and takes the damage first.
 */
#include "game/events/PlayerTriggerBeeEvent.h"

#include "engine/content/TypeRegistry.h"

namespace Brisklet::Game {

void PlayerTriggerBeeEvent::RegisterType(Engine::TypeRegistry& registry) {
    using E = PlayerTriggerBeeEvent;
    registry.Record<E>("PlayerTriggerBeeEvent")
        .Field("BeeObject", &E::BeeObject)
        .Field("Animator", &E::Animator)
        .Field("BeeParticle", &E::BeeParticle)
        .Field("AmountOfDamage", &E::AmountOfDamage);
}

}  // namespace Brisklet::Game
