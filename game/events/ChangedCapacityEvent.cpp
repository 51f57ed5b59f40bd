/*
 * Ties the name CapacityButtonPrice to the record's single int, through a member pointer rather
 * than a copied value.
 */
#include "game/events/ChangedCapacityEvent.h"

#include "engine/content/TypeRegistry.h"

namespace Brisklet::Game {

void ChangedCapacityEvent::RegisterType(Engine::TypeRegistry& registry) {
    registry.Record<ChangedCapacityEvent>("ChangedCapacityEvent")
        .Field("CapacityButtonPrice", &ChangedCapacityEvent::CapacityButtonPrice);
}

}  // namespace Brisklet::Game
