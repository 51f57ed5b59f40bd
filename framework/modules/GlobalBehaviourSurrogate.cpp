/*
 * Makes the process-wide routine host known to the type registry as a component, under its class
 * name.
 */
#include "framework/modules/GlobalBehaviourSurrogate.h"
#include "engine/content/TypeRegistry.h"

namespace Brisklet::Tavoro::Common::Utility {

void GlobalBehaviourSurrogate::RegisterType(Engine::TypeRegistry& registry) {
    registry.Component<GlobalBehaviourSurrogate>("GlobalBehaviourSurrogate");
}

}  // namespace Brisklet::Tavoro::Common::Utility
