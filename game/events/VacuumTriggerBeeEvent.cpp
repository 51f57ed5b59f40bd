/*
 * Lists the event's fields by name for the type registry; a member added to the struct needs its
 * own Field line here to be seen by it.
 */
#include "game/events/VacuumTriggerBeeEvent.h"

#include "engine/content/TypeRegistry.h"

namespace Brisklet::Game {

void VacuumTriggerBeeEvent::RegisterType(Engine::TypeRegistry& registry) {
    using E = VacuumTriggerBeeEvent;
    registry.Record<E>("VacuumTriggerBeeEvent")
        .Field("CollectedBeeAmount", &E::CollectedBeeAmount)
        .Field("Bee", &E::Bee)
        .Field("Animator", &E::Animator)
        .Field("BeeParticle", &E::BeeParticle)
        .Field("MaxCapacity", &E::MaxCapacity);
}

}  // namespace Brisklet::Game
