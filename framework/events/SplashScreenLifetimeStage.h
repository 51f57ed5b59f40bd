#pragma once
// The four moments of the splash screen, in the order they are reached.
namespace Brisklet::Tavoro::Common::SplashScreen {

enum class SplashScreenLifetimeStage : int {
    BeforeFadeIn = 0,
    AfterFadeIn = 1,
    BeforeFadeOut = 2,
    AfterFadeOut = 3,
};

/// The member name of a stage.
constexpr const char* ToString(SplashScreenLifetimeStage stage) {
    switch (stage) {
        case SplashScreenLifetimeStage::BeforeFadeIn:
            return "BeforeFadeIn";
        case SplashScreenLifetimeStage::AfterFadeIn:
            return "AfterFadeIn";
        case SplashScreenLifetimeStage::BeforeFadeOut:
            return "BeforeFadeOut";
        case SplashScreenLifetimeStage::AfterFadeOut:
            return "AfterFadeOut";
    }
    return "Unknown";
}

}  // namespace Brisklet::Tavoro::Common::SplashScreen
