/*
 * Registers the closing record's one inherited member, which lets the bus's argument log show the
 * menu concerned.
 */
#include "framework/events/DebugMenuClosedEvent.h"

#include "engine/content/TypeRegistry.h"

namespace Brisklet::Tavoro::Common {

void DebugMenuClosedEvent::RegisterType(Engine::TypeRegistry& registry) {
    registry.Record<DebugMenuClosedEvent>("DebugMenuClosedEvent")
        .Field("DebugMenu", &DebugMenuClosedEvent::DebugMenu);
}

}  // namespace Brisklet::Tavoro::Common
