/*
 * Runs the base's singleton step first, because ContinueCreation compares this copy with
 * Instance() before Init may run.
 */
#include "sdk/SocialSdkWrapper.h"

#include "sdk/WrapperCreation.h"
#include "sdk/adapters/SdkAdapters.h"

namespace Brisklet::SDK {

void SocialSdkWrapper::Awake() {
    GlobalSingleton::Awake();
    if (!ContinueCreation(*this, enableInEditor)) return;
    SdkAdapters::Social().Init([] {}, [](bool) {});
}

}  // namespace Brisklet::SDK
