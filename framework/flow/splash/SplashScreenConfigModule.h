#pragma once
// Timings, eases, per-stage object templates and the next scene of the splash screen.
// One instance is listed in the ModuleRegistry; the SplashScreenController reads it.
//
//   { "type": "SplashScreenConfigModule", "WaitDuration": 1.5, "FadeOutEase": "InQuad",
//     "PrefabsToInstantiateAfterFadeOut": [{ "asset": "Prefabs/Intro" }],
//     "SceneLoadBehaviour": "CustomScene", "SceneToLoad": { "scene": "Scenes/Menu" } }
#include <vector>

#include "engine/content/Prefab.h"
#include "engine/content/SceneReference.h"
#include "engine/core/Ref.h"
#include "engine/tween/Ease.h"
#include "framework/events/SplashScreenLifetimeStage.h"
#include "framework/flow/splash/SplashSceneLoadBehaviour.h"
#include "framework/modules/SingletonModule.h"

namespace Engine {
class TypeRegistry;
}

namespace Brisklet::Tavoro::Common::SplashScreen {

class SplashScreenConfigModule final : public ModuleManagement::SingletonModule<SplashScreenConfigModule> {
public:
    using Prefabs = std::vector<Engine::Ref<Engine::Prefab>>;

    /// The type's simple name.
    static constexpr const char* TypeName = "SplashScreenConfigModule";
    /// The asset-creation menu path.
    static constexpr const char* MenuName = "Brisk Let/SplashScreenConfigModule";

    /// Seconds of the logo fade-in (a negative value reads as 0).
    float FadeInDuration() const;
    /// Seconds the logo stays fully shown, in real time (a negative value reads as 0).
    float WaitDuration() const;
    /// Seconds of the logo fade-out (a negative value reads as 0).
    float FadeOutDuration() const;
    /// Ease of the fade-in.
    Engine::Ease FadeInEase() const { return _fadeInEase; }
    /// Ease of the fade-out.
    Engine::Ease FadeOutEase() const { return _fadeOutEase; }
    /// Templates instantiated at BeforeFadeIn.
    const Prefabs& PrefabsToInstantiateBeforeFadeIn() const { return _prefabsToInstantiateBeforeFadeIn; }
    /// Templates instantiated at AfterFadeIn.
    const Prefabs& PrefabsToInstantiateAfterFadeIn() const { return _prefabsToInstantiateAfterFadeIn; }
    /// Templates instantiated at BeforeFadeOut.
    const Prefabs& PrefabsToInstantiateBeforeFadeOut() const { return _prefabsToInstantiateBeforeFadeOut; }
    /// Templates instantiated at AfterFadeOut.
    const Prefabs& PrefabsToInstantiateAfterFadeOut() const { return _prefabsToInstantiateAfterFadeOut; }
    /// Which scene opens after the fade-out.
    SplashSceneLoadBehaviour SceneLoadBehaviour() const { return _sceneLoadBehaviour; }
    /// The scene CustomScene opens.
    const Engine::SceneReference& SceneToLoad() const { return _sceneToLoad; }

    /// The templates of lifetimeStage; another value throws the out-of-range TavoroCommonException
    /// naming "lifetimeStage".
    const Prefabs& GetPrefabsToInstantiate(SplashScreenLifetimeStage lifetimeStage) const;

    /// Describes the module's fields and the two splash enums to the type registry.
    static void RegisterType(Engine::TypeRegistry& registry);

private:
    float _fadeInDuration = 0.5f;
    float _waitDuration = 2.0f;
    float _fadeOutDuration = 0.5f;
    Engine::Ease _fadeInEase = Engine::Ease::Linear;
    Engine::Ease _fadeOutEase = Engine::Ease::Linear;
    Prefabs _prefabsToInstantiateBeforeFadeIn;
    Prefabs _prefabsToInstantiateAfterFadeIn;
    Prefabs _prefabsToInstantiateBeforeFadeOut;
    Prefabs _prefabsToInstantiateAfterFadeOut;
    SplashSceneLoadBehaviour _sceneLoadBehaviour = SplashSceneLoadBehaviour::SceneWithBuildIndexOne;
    Engine::SceneReference _sceneToLoad;
};

}  // namespace Brisklet::Tavoro::Common::SplashScreen
