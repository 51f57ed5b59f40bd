/*
 * Registers the one running total the record carries, an amount so far and not an increment.
 */
#include "game/events/CollectedBeeEvent.h"

#include "engine/content/TypeRegistry.h"

namespace Brisklet::Game {

void CollectedBeeEvent::RegisterType(Engine::TypeRegistry& registry) {
    registry.Record<CollectedBeeEvent>("CollectedBeeEvent")
        .Field("CollectedBeeAmount", &CollectedBeeEvent::CollectedBeeAmount);
}

}  // namespace Brisklet::Game
