/*
 * Registers the dollar's value, the single int that Dollar copies from its dollarPrice when it
 * emits.
 */
#include "game/events/DollarCollectedEvent.h"

#include "engine/content/TypeRegistry.h"

namespace Brisklet::Game {

void DollarCollectedEvent::RegisterType(Engine::TypeRegistry& registry) {
    registry.Record<DollarCollectedEvent>("DollarCollectedEvent")
        .Field("DollarPrice", &DollarCollectedEvent::DollarPrice);
}

}  // namespace Brisklet::Game
