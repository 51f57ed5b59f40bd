/*
 * Brings up the SDK wrappers in two stages. A startup hook loads the root prefab by its resource
 * name and instantiates it, and the root's Awake then instantiates the three wrapper templates.
 * The hook only registers a function, so nothing is created until the application reaches that
 * startup moment.
 */
#include "sdk/MarrowbeamSDKWrapper.h"

#include "engine/content/Resources.h"
#include "engine/content/TypeRegistry.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "sdk/WrapperCreation.h"

namespace Brisklet::SDK::Marrowbeam {

void MarrowbeamSDKWrapper::InstallStartupHook() {
    Engine::Application::AddStartupHook(Engine::StartupMoment::AfterFirstSceneLoad, &OnRuntimeMethodLoad);
}

void MarrowbeamSDKWrapper::OnRuntimeMethodLoad() {
    const Engine::Prefab* root = Engine::Resources::Load<Engine::Prefab>("MarrowbeamSDKWrapper");
    if (!root) {
        Engine::Log::Error(
            "MarrowbeamSDKWrapper: No resource named MarrowbeamSDKWrapper; the SDKs are not started");
        return;
    }
    Engine::Instantiate(*root);
}

void MarrowbeamSDKWrapper::Awake() {
    GlobalSingleton::Awake();
    // A duplicate root stops here, before it can create a second set of wrappers.
    if (!ContinueCreation(*this, enableInEditor)) return;
    // The list holds the addresses of the three fields, so no reference is copied, and its order
    // is the order of creation.
    for (const Engine::Ref<Engine::Prefab>* wrapper :
         {&analyticsWrapperTemplate, &socialSdkWrapperTemplate, &attributionWrapperTemplate})
        Engine::Instantiate(*wrapper);
}

void MarrowbeamSDKWrapper::RegisterType(Engine::TypeRegistry& registry) {
    registry.Component<MarrowbeamSDKWrapper>("MarrowbeamSDKWrapper")
        .Inherit<Engine::Behaviour>()
        .Field("analyticsWrapperTemplate", &MarrowbeamSDKWrapper::analyticsWrapperTemplate)
        .Field("socialSdkWrapperTemplate", &MarrowbeamSDKWrapper::socialSdkWrapperTemplate)
        .Field("attributionWrapperTemplate", &MarrowbeamSDKWrapper::attributionWrapperTemplate)
        .Field("enableInEditor", &MarrowbeamSDKWrapper::enableInEditor);
}

}  // namespace Brisklet::SDK::Marrowbeam
