/*
 * Passes the global type registry to the bus's configuration module; event record types are not
 * registered here.
 */
#include "framework/events/EventBusTypes.h"

#include "engine/content/TypeRegistry.h"
#include "framework/events/EventBusConfigModule.h"

namespace Brisklet::Tavoro::Common::EventBus {

void RegisterEventBusTypes() {
    EventBusConfigModule::RegisterType(Engine::TypeRegistry::Global());
}

}  // namespace Brisklet::Tavoro::Common::EventBus
