/*
 * Makes the scene-bound routine host known to the type registry as a component, under its class
 * name.
 */
#include "framework/modules/SceneBehaviourSurrogate.h"
#include "engine/content/TypeRegistry.h"

namespace Brisklet::Tavoro::Common::Utility {

void SceneBehaviourSurrogate::RegisterType(Engine::TypeRegistry& registry) {
    registry.Component<SceneBehaviourSurrogate>("SceneBehaviourSurrogate");
}

}  // namespace Brisklet::Tavoro::Common::Utility
