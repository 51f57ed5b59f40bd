/*
 * Registers capacity and collected amount as two separate ints, in the order the constructor takes
 * them; no fill ratio is stored.
 */
#include "game/events/CollectedHoneyEvent.h"

#include "engine/content/TypeRegistry.h"

namespace Brisklet::Game {

void CollectedHoneyEvent::RegisterType(Engine::TypeRegistry& registry) {
    using E = CollectedHoneyEvent;
    registry.Record<E>("CollectedHoneyEvent")
        .Field("HoneyMaxCapacity", &E::HoneyMaxCapacity)
        .Field("CollectedHoneyAmount", &E::CollectedHoneyAmount);
}

}  // namespace Brisklet::Game
