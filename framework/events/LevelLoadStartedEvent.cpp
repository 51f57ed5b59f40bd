/*
 * Registers the indices and reload flag of a starting level load, each bound to its getter.
 */
#include "framework/events/LevelLoadStartedEvent.h"

#include "engine/content/TypeRegistry.h"

namespace Brisklet::Tavoro::Common::LevelManagement::Events {

void LevelLoadStartedEvent::RegisterType(Engine::TypeRegistry& registry) {
    using E = LevelLoadStartedEvent;
    // These names are plain strings that the compiler doesn't check against the getters, so
    // renaming a getter leaves its registered name unchanged.
    registry.Record<E>("LevelLoadStartedEvent")
        .Property("CurrentLevelIndexBeforeLoad", &E::CurrentLevelIndexBeforeLoad)
        .Property("CurrentLevelIndexAfterLoad", &E::CurrentLevelIndexAfterLoad)
        .Property("IsReload", &E::IsReload)
        .Property("VirtualLevelIndexBeforeLoad", &E::VirtualLevelIndexBeforeLoad)
        .Property("VirtualLevelIndexAfterLoad", &E::VirtualLevelIndexAfterLoad);
}

}  // namespace Brisklet::Tavoro::Common::LevelManagement::Events
