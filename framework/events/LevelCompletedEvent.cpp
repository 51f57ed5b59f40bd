/*
 * Registers the values of a completed level under text names, each bound to its getter.
 */
#include "framework/events/LevelCompletedEvent.h"

#include "engine/content/TypeRegistry.h"

namespace Brisklet::Tavoro::Common::LevelManagement::Events {

void LevelCompletedEvent::RegisterType(Engine::TypeRegistry& registry) {
    using E = LevelCompletedEvent;
    // The fields are private, so each entry takes a getter and offers no setter.
    registry.Record<E>("LevelCompletedEvent")
        .Property("LevelIndex", &E::LevelIndex)
        .Property("VirtualLevelIndex", &E::VirtualLevelIndex)
        .Property("IsSuccess", &E::IsSuccess)
        .Property("Score", &E::Score);
}

}  // namespace Brisklet::Tavoro::Common::LevelManagement::Events
