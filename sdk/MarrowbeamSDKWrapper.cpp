/*
 * Brings up the SDK wrappers in two stages: a start-up hook loads and instantiates the root, and
 * the root's Awake instantiates the wrappers.
 */
#include "sdk/MarrowbeamSDKWrapper.h"

#include "engine/content/Resources.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "sdk/WrapperCreation.h"

namespace Brisklet::SDK::Marrowbeam {

void MarrowbeamSDKWrapper::InstallStartupHook() {
    Engine::Application::AddStartupHook(Engine::StartupMoment::AfterFirstSceneLoad, &OnRuntimeMethodLoad);
}

void MarrowbeamSDKWrapper::OnRuntimeMethodLoad() {
    const Engine::Prefab* root = Engine::Resources::Load<Engine::Prefab>("MarrowbeamSDKWrapper");
    // Without the resource the error is logged and the game goes on with no SDK wrappers.
    if (!root) {
        Engine::Log::Error("MarrowbeamSDKWrapper: No resource named MarrowbeamSDKWrapper; the SDKs are not started");
        return;
    }
    Engine::Instantiate(*root);
}

void MarrowbeamSDKWrapper::Awake() {
    GlobalSingleton::Awake();
    // This check decides for the whole group: stopping here leaves all three wrappers unmade.
    if (!ContinueCreation(*this, enableInEditor)) return;
    for (const Engine::Ref<Engine::Prefab>* wrapper :
         {&analyticsWrapperTemplate, &socialSdkWrapperTemplate, &attributionWrapperTemplate})
        Engine::Instantiate(*wrapper);
}

}  // namespace Brisklet::SDK::Marrowbeam
