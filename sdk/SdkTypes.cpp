/*
 * Describes the SDK components in one place, so that templates can carry them and set their public
 * fields. The strings are the names content refers to, so renaming one here means changing the
 * templates too.
 */
#include "sdk/SdkTypes.h"

#include "engine/content/TypeRegistry.h"
#include "sdk/AnalyticsWrapper.h"
#include "sdk/AttributionWrapper.h"
#include "sdk/MarrowbeamSDKWrapper.h"
#include "sdk/SocialSdkWrapper.h"
#include "sdk/adapters/AnalyticsSettings.h"

namespace Brisklet::SDK {

void RegisterSdkTypes(Engine::TypeRegistry& registry) {
    using Marrowbeam::MarrowbeamSDKWrapper;
    // The base is given as Behaviour, not as the GlobalSingleton template the class derives from
    // directly.
    registry.Component<MarrowbeamSDKWrapper>("MarrowbeamSDKWrapper")
        .Inherit<Engine::Behaviour>()
        .Field("analyticsWrapperTemplate", &MarrowbeamSDKWrapper::analyticsWrapperTemplate)
        .Field("socialSdkWrapperTemplate", &MarrowbeamSDKWrapper::socialSdkWrapperTemplate)
        .Field("attributionWrapperTemplate", &MarrowbeamSDKWrapper::attributionWrapperTemplate)
        .Field("enableInEditor", &MarrowbeamSDKWrapper::enableInEditor);
    // _running and _uncompletedLevelIndex are run-time state and stay out of the fields.
    registry.Component<AnalyticsWrapper>("AnalyticsWrapper")
        .Inherit<Engine::Behaviour>()
        .Field("analyticsSdkTemplate", &AnalyticsWrapper::analyticsSdkTemplate)
        .Field("enableInEditor", &AnalyticsWrapper::enableInEditor);
    // The developer key and the app id are no fields here, so a template cannot supply them.
    registry.Component<AttributionWrapper>("AttributionWrapper")
        .Inherit<Engine::Behaviour>()
        .Field("isDebug", &AttributionWrapper::isDebug)
        .Field("getConversionData", &AttributionWrapper::getConversionData);
    registry.Component<SocialSdkWrapper>("SocialSdkWrapper")
        .Inherit<Engine::Behaviour>()
        .Field("enableInEditor", &SocialSdkWrapper::enableInEditor);
    // Registered beside the wrappers so that a template can hold these settings as a component.
    registry.Component<AnalyticsSettings>("AnalyticsSettings")
        .Inherit<Engine::Behaviour>()
        .Field("fileName", &AnalyticsSettings::fileName)
        .Field("logEvents", &AnalyticsSettings::logEvents);
}

}  // namespace Brisklet::SDK
