/*
 * Ties the three event lists to the names that content uses for them. Those names are the strings
 * below, so renaming one breaks existing content.
 */
#include "framework/utility/TriggerEventAdapter.h"
#include "engine/content/TypeRegistry.h"

namespace Brisklet::Tavoro::Common::Utility {

void TriggerEventAdapter::RegisterType(Engine::TypeRegistry& registry) {
    registry.Component<TriggerEventAdapter>("TriggerEventAdapter")
        .Field("onEnter", &TriggerEventAdapter::onEnter)
        .Field("onStay", &TriggerEventAdapter::onStay)
        .Field("onExit", &TriggerEventAdapter::onExit);
}

}  // namespace Brisklet::Tavoro::Common::Utility
