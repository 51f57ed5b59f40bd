/*
 * Registers the values of a finished level load, each bound to a getter.
 */
#include "framework/events/LevelLoadCompletedEvent.h"

#include "engine/content/TypeRegistry.h"

namespace Brisklet::Tavoro::Common::LevelManagement::Events {

void LevelLoadCompletedEvent::RegisterType(Engine::TypeRegistry& registry) {
    using E = LevelLoadCompletedEvent;
    // The first five getters forward to the LevelLoadStartedEvent held inside. The name is built
    // once, in the constructor: loading index 7 gives "Level_7".
    registry.Record<E>("LevelLoadCompletedEvent")
        .Property("CurrentLevelIndexBeforeLoad", &E::CurrentLevelIndexBeforeLoad)
        .Property("CurrentLevelIndexAfterLoad", &E::CurrentLevelIndexAfterLoad)
        .Property("IsReload", &E::IsReload)
        .Property("VirtualLevelIndexBeforeLoad", &E::VirtualLevelIndexBeforeLoad)
        .Property("VirtualLevelIndexAfterLoad", &E::VirtualLevelIndexAfterLoad)
        .Property("CurrentLevelNameAfterLoad", &E::CurrentLevelNameAfterLoad);
}

}  // namespace Brisklet::Tavoro::Common::LevelManagement::Events
