/*
 * Passes the registry to the root wrapper, the three wrappers it creates and the analytics
 * settings component, each of which describes its own fields.
 */
#include "sdk/SdkTypes.h"

#include "sdk/AnalyticsWrapper.h"
#include "sdk/AttributionWrapper.h"
#include "sdk/MarrowbeamSDKWrapper.h"
#include "sdk/SocialSdkWrapper.h"
#include "sdk/adapters/AnalyticsSettings.h"

namespace Brisklet::SDK {

void RegisterSdkTypes(Engine::TypeRegistry& registry) {
    Marrowbeam::MarrowbeamSDKWrapper::RegisterType(registry);
    AnalyticsWrapper::RegisterType(registry);
    AttributionWrapper::RegisterType(registry);
    SocialSdkWrapper::RegisterType(registry);
    AnalyticsSettings::RegisterType(registry);
}

}  // namespace Brisklet::SDK
