#pragma once
// Emitted by the splash screen controller at each stage it reaches.
#include <tuple>

#include "framework/events/SplashScreenLifetimeStage.h"
#include "framework/utility/ObjectSummary.h"

namespace Brisklet::Tavoro::Common::SplashScreen::Events {

class SplashScreenLifetimeEvent {
public:
    /// The stage that has been reached.
    explicit SplashScreenLifetimeEvent(SplashScreenLifetimeStage lifetimeStage)
        : _lifetimeStage(lifetimeStage) {}

    /// The stage that has been reached.
    SplashScreenLifetimeStage LifetimeStage() const { return _lifetimeStage; }

    /// Members printed by the bus's argument log.
    static constexpr auto SummaryMembers() {
        return std::tuple(
            Utility::Summary::Property("LifetimeStage", &SplashScreenLifetimeEvent::LifetimeStage));
    }

private:
    SplashScreenLifetimeStage _lifetimeStage;
};

}  // namespace Brisklet::Tavoro::Common::SplashScreen::Events
