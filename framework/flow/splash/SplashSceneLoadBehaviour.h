#pragma once
// What the splash screen opens once its logo has faded out.
namespace Brisklet::Tavoro::Common::SplashScreen {

enum class SplashSceneLoadBehaviour : int {
    Disabled = 0,                ///< load nothing; the splash scene stays open
    SceneWithBuildIndexOne = 1,  ///< load the scene at build index 1
    CustomScene = 2,             ///< load the configured SceneToLoad
};

/// The member name of a behaviour ("Unknown" for any other value).
constexpr const char* ToString(SplashSceneLoadBehaviour behaviour) {
    switch (behaviour) {
        case SplashSceneLoadBehaviour::Disabled:
            return "Disabled";
        case SplashSceneLoadBehaviour::SceneWithBuildIndexOne:
            return "SceneWithBuildIndexOne";
        case SplashSceneLoadBehaviour::CustomScene:
            return "CustomScene";
    }
    return "Unknown";
}

}  // namespace Brisklet::Tavoro::Common::SplashScreen
