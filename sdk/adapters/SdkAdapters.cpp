/*
 * Binds each SDK interface to its local implementation, fetched as a service of the current
 * runtime. Runtime::Current() is dereferenced directly, so call these only while a runtime is
 * live.
 */
#include "sdk/adapters/SdkAdapters.h"

#include "engine/core/Runtime.h"
#include "sdk/adapters/LocalAnalyticsSdk.h"
#include "sdk/adapters/LocalAttributionSdk.h"
#include "sdk/adapters/LocalSocialSdk.h"

namespace Brisklet::SDK {

IAnalyticsSdk& SdkAdapters::Analytics() {
    return Engine::Runtime::Current()->Service<LocalAnalyticsSdk>();
}

IAttributionSdk& SdkAdapters::Attribution() {
    return Engine::Runtime::Current()->Service<LocalAttributionSdk>();
}

ISocialSdk& SdkAdapters::Social() {
    return Engine::Runtime::Current()->Service<LocalSocialSdk>();
}

}  // namespace Brisklet::SDK
