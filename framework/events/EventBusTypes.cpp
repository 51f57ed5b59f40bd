/*
 * Passes one registry to the RegisterType of each listed type, so a caller needs a single call and
 * none of the record headers.
 */
#include "framework/events/EventBusTypes.h"

#include "engine/content/TypeRegistry.h"
#include "framework/events/DebugMenuClosedEvent.h"
#include "framework/events/DebugMenuOpenedEvent.h"
#include "framework/events/EventBusConfigModule.h"
#include "framework/events/LevelCompletedEvent.h"
#include "framework/events/LevelLoadCompletedEvent.h"
#include "framework/events/LevelLoadStartedEvent.h"
#include "framework/events/LevelStartEvent.h"
#include "framework/events/SplashScreenLifetimeEvent.h"

namespace Brisklet::Tavoro::Common::EventBus {

void RegisterEventBusTypes(Engine::TypeRegistry& registry) {
    // This only describes the module's type; the buses still throw until an instance is
    // registered.
    EventBusConfigModule::RegisterType(registry);
    // A new record with members needs its own line here for the argument log to list them.
    LevelManagement::Events::LevelLoadStartedEvent::RegisterType(registry);
    LevelManagement::Events::LevelLoadCompletedEvent::RegisterType(registry);
    LevelManagement::Events::LevelCompletedEvent::RegisterType(registry);
    LevelStartEvent::RegisterType(registry);
    DebugMenuOpenedEvent::RegisterType(registry);
    DebugMenuClosedEvent::RegisterType(registry);
    SplashScreen::Events::SplashScreenLifetimeEvent::RegisterType(registry);
}

}  // namespace Brisklet::Tavoro::Common::EventBus
