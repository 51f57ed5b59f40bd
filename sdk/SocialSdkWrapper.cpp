/*
 * Initialises the social SDK from Awake, once the creation check shared with the other wrappers
 * has passed.
 */
#include "sdk/SocialSdkWrapper.h"

#include "engine/content/TypeRegistry.h"
#include "sdk/WrapperCreation.h"
#include "sdk/adapters/SdkAdapters.h"

namespace Brisklet::SDK {

void SocialSdkWrapper::Awake() {
    GlobalSingleton::Awake();
    if (!ContinueCreation(*this, enableInEditor)) return;
    // The callbacks are empty lambdas rather than empty std::function objects, which would throw
    // when called.
    SdkAdapters::Social().Init([] {}, [](bool) {});
}

void SocialSdkWrapper::RegisterType(Engine::TypeRegistry& registry) {
    registry.Component<SocialSdkWrapper>("SocialSdkWrapper")
        .Inherit<Engine::Behaviour>()
        .Field("enableInEditor", &SocialSdkWrapper::enableInEditor);
}

}  // namespace Brisklet::SDK
