/*
 * Binds TriggerEventAdapter and its three event lists to the names that content uses.
 */
#include "framework/utility/UtilityTypes.h"

#include "engine/content/TypeRegistry.h"
#include "framework/utility/TriggerEventAdapter.h"

namespace Brisklet::Tavoro::Common {

void RegisterUtilityTypes(Engine::TypeRegistry& registry) {
    using Utility::TriggerEventAdapter;
    // These strings are the keys in content data, so changing one here breaks templates that use
    // it.
    registry.Component<TriggerEventAdapter>("TriggerEventAdapter")
        .Field("onEnter", &TriggerEventAdapter::onEnter)
        .Field("onStay", &TriggerEventAdapter::onStay)
        .Field("onExit", &TriggerEventAdapter::onExit);
}

}  // namespace Brisklet::Tavoro::Common
