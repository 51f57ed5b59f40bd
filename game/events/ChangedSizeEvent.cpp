/*
 * Ties the name SizeButtonPrice to the public int that the constructor fills, the record's only
 * data.
 */
#include "game/events/ChangedSizeEvent.h"

#include "engine/content/TypeRegistry.h"

namespace Brisklet::Game {

void ChangedSizeEvent::RegisterType(Engine::TypeRegistry& registry) {
    registry.Record<ChangedSizeEvent>("ChangedSizeEvent")
        .Field("SizeButtonPrice", &ChangedSizeEvent::SizeButtonPrice);
}

}  // namespace Brisklet::Game
