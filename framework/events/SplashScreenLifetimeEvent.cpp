/*
 * Registers the splash screen event with its single value, the stage reached, which is read
 * through the getter as an enum.
 */
#include "framework/events/SplashScreenLifetimeEvent.h"

#include "engine/content/TypeRegistry.h"

namespace Brisklet::Tavoro::Common::SplashScreen::Events {

void SplashScreenLifetimeEvent::RegisterType(Engine::TypeRegistry& registry) {
    registry.Record<SplashScreenLifetimeEvent>("SplashScreenLifetimeEvent")
        .Property("LifetimeStage", &SplashScreenLifetimeEvent::LifetimeStage);
}

}  // namespace Brisklet::Tavoro::Common::SplashScreen::Events
