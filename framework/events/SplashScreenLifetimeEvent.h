#pragma once
// Sent by SplashScreenController at each stage it reaches. No component listens; the bus logs it.
#include "framework/events/SplashScreenLifetimeStage.h"

namespace Engine {
class TypeRegistry;
}

namespace Brisklet::Tavoro::Common::SplashScreen::Events {

class SplashScreenLifetimeEvent {
public:
    /// The stage that has been reached.
    explicit SplashScreenLifetimeEvent(SplashScreenLifetimeStage lifetimeStage)
        : _lifetimeStage(lifetimeStage) {}

    /// The stage that has been reached.
    SplashScreenLifetimeStage LifetimeStage() const { return _lifetimeStage; }

    /// Describes the record's members to the type registry (the bus's argument log prints them).
    static void RegisterType(Engine::TypeRegistry& registry);

private:
    SplashScreenLifetimeStage _lifetimeStage;
};

}  // namespace Brisklet::Tavoro::Common::SplashScreen::Events
