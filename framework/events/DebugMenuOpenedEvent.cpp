/*
 * Registers the opening record's inherited menu reference under the name that the bus's argument
 * log prints.
 */
#include "framework/events/DebugMenuOpenedEvent.h"

#include "engine/content/TypeRegistry.h"

namespace Brisklet::Tavoro::Common {

void DebugMenuOpenedEvent::RegisterType(Engine::TypeRegistry& registry) {
    registry.Record<DebugMenuOpenedEvent>("DebugMenuOpenedEvent")
        .Field("DebugMenu", &DebugMenuOpenedEvent::DebugMenu);
}

}  // namespace Brisklet::Tavoro::Common
