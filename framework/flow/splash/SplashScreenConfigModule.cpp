/*
 * Guards and describes the splash settings. The duration getters clamp what content supplied,
 * GetPrefabsToInstantiate maps a stage to its list, and RegisterType ties the private fields to
 * the keys used in content. The two enums and the fields that use them are registered together.
 */
#include "framework/flow/splash/SplashScreenConfigModule.h"

#include <algorithm>

#include "engine/content/TypeRegistry.h"
#include "framework/core/TavoroCommonException.h"

namespace Brisklet::Tavoro::Common::SplashScreen {

using Stage = SplashScreenLifetimeStage;

// The clamp is applied on reading, so the stored field keeps its content value: -0.5 stays in the
// field and reads as 0. With 0 as the first argument, std::max also returns 0 for a NaN.
float SplashScreenConfigModule::FadeInDuration() const {
    return std::max(0.0f, _fadeInDuration);
}
float SplashScreenConfigModule::WaitDuration() const {
    return std::max(0.0f, _waitDuration);
}
float SplashScreenConfigModule::FadeOutDuration() const {
    return std::max(0.0f, _fadeOutDuration);
}

// Returns a reference to the module's own list, not a copy, so it is valid only as long as the
// module lives. A stage with no templates gives an empty list.
const SplashScreenConfigModule::Prefabs& SplashScreenConfigModule::GetPrefabsToInstantiate(
    SplashScreenLifetimeStage lifetimeStage) const {
    switch (lifetimeStage) {
        case Stage::BeforeFadeIn:
            return _prefabsToInstantiateBeforeFadeIn;
        case Stage::AfterFadeIn:
            return _prefabsToInstantiateAfterFadeIn;
        case Stage::BeforeFadeOut:
            return _prefabsToInstantiateBeforeFadeOut;
        case Stage::AfterFadeOut:
            return _prefabsToInstantiateAfterFadeOut;
    }
    // Reached only by a number outside the enum, such as 4 cast to a stage.
    throw Core::TavoroCommonException::FromArgumentOutOfRange("lifetimeStage",
                                                              static_cast<int>(lifetimeStage));
}

void SplashScreenConfigModule::RegisterType(Engine::TypeRegistry& registry) {
    using Load = SplashSceneLoadBehaviour;
    // These strings repeat the results of the ToString functions, so a renamed member has to be
    // changed in both places.
    registry.Enum<Stage>("SplashScreenLifetimeStage", {{"BeforeFadeIn", Stage::BeforeFadeIn},
                                                       {"AfterFadeIn", Stage::AfterFadeIn},
                                                       {"BeforeFadeOut", Stage::BeforeFadeOut},
                                                       {"AfterFadeOut", Stage::AfterFadeOut}});
    registry.Enum<Load>("SplashSceneLoadBehaviour", {{"Disabled", Load::Disabled},
                                                     {"SceneWithBuildIndexOne", Load::SceneWithBuildIndexOne},
                                                     {"CustomScene", Load::CustomScene}});
    using M = SplashScreenConfigModule;
    // The keys are the field names without the underscore and with a capital first letter. Content
    // refers to them as text, so renaming one here breaks existing assets without a compile error.
    registry.Configuration<M>(TypeName)
        .Field("FadeInDuration", &M::_fadeInDuration)
        .Field("WaitDuration", &M::_waitDuration)
        .Field("FadeOutDuration", &M::_fadeOutDuration)
        .Field("FadeInEase", &M::_fadeInEase)
        .Field("FadeOutEase", &M::_fadeOutEase)
        .Field("PrefabsToInstantiateBeforeFadeIn", &M::_prefabsToInstantiateBeforeFadeIn)
        .Field("PrefabsToInstantiateAfterFadeIn", &M::_prefabsToInstantiateAfterFadeIn)
        .Field("PrefabsToInstantiateBeforeFadeOut", &M::_prefabsToInstantiateBeforeFadeOut)
        .Field("PrefabsToInstantiateAfterFadeOut", &M::_prefabsToInstantiateAfterFadeOut)
        .Field("SceneLoadBehaviour", &M::_sceneLoadBehaviour)
        .Field("SceneToLoad", &M::_sceneToLoad);
}

}  // namespace Brisklet::Tavoro::Common::SplashScreen
