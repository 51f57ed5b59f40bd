#pragma once
// The root SDK wrapper: made from the resource "MarrowbeamSDKWrapper" after the
// first scene has loaded, it instantiates the analytics, social and attribution
// wrappers, in this order. A missing template logs an error and the others are
// still made. A global singleton: one instance, kept across scene loads.
//
//   Brisklet::SDK::Marrowbeam::MarrowbeamSDKWrapper::InstallStartupHook();   // once, before Runtime::Start
#include "engine/content/GlobalSingleton.h"
#include "engine/content/Prefab.h"

namespace Engine {
class TypeRegistry;
}

namespace Brisklet::SDK::Marrowbeam {

class MarrowbeamSDKWrapper : public Engine::GlobalSingleton<MarrowbeamSDKWrapper> {
public:
    /// Registers the component with the type registry.
    static void RegisterType(Engine::TypeRegistry& registry);

    Engine::Ref<Engine::Prefab> analyticsWrapperTemplate;    ///< carries an AnalyticsWrapper
    Engine::Ref<Engine::Prefab> socialSdkWrapperTemplate;    ///< carries a SocialSdkWrapper
    Engine::Ref<Engine::Prefab> attributionWrapperTemplate;  ///< carries an AttributionWrapper
    bool enableInEditor = false;                             ///< when false, removes itself inside the editor

    /// Registers the after-first-scene-load start-up entry with the application.
    static void InstallStartupHook();

    /// Singleton step, editor check, then instantiates the three wrapper templates.
    void Awake() override;

private:
    static void OnRuntimeMethodLoad();
};

}  // namespace Brisklet::SDK::Marrowbeam
