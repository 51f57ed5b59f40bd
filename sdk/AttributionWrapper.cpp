/*
 * Starts the attribution SDK and answers its callbacks. Start loads the credentials, then sets the
 * debug mode, sets the SDK up and starts it, in that order. The callbacks write what they receive
 * to the SDK's own log, and a success also sends an event; each fetches the SDK from SdkAdapters
 * again, so no pointer to it is stored here.
 */
#include "sdk/AttributionWrapper.h"

#include "engine/content/TypeRegistry.h"
#include "sdk/adapters/AttributionSettings.h"
#include "sdk/adapters/SdkAdapters.h"

namespace Brisklet::SDK {

void AttributionWrapper::Start() {
    IAttributionSdk& sdk = SdkAdapters::Attribution();
    const AttributionSettings settings = AttributionSettings::Load();
    sdk.SetIsDebug(isDebug);
    // The SDK gets this object's plain address, so the object has to live as long as callbacks may
    // come; null means there is no receiver.
    sdk.InitSdk(settings.devKey, settings.appID, getConversionData ? this : nullptr);
    sdk.StartSdk();
}

void AttributionWrapper::OnConversionDataSuccess(const std::string& conversionData) {
    SdkAdapters::Attribution().Log("didReceiveConversionData", conversionData);
    SdkAdapters::Attribution().SendEvent("af_integration_success", {});
}

void AttributionWrapper::OnConversionDataFail(const std::string& error) {
    SdkAdapters::Attribution().Log("didReceiveConversionDataWithError", error);
}

void AttributionWrapper::OnAppOpenAttribution(const std::string& attributionData) {
    SdkAdapters::Attribution().Log("onAppOpenAttribution", attributionData);
}

void AttributionWrapper::OnAppOpenAttributionFailure(const std::string& error) {
    SdkAdapters::Attribution().Log("onAppOpenAttributionFailure", error);
}

void AttributionWrapper::RegisterType(Engine::TypeRegistry& registry) {
    registry.Component<AttributionWrapper>("AttributionWrapper")
        .Inherit<Engine::Behaviour>()
        .Field("isDebug", &AttributionWrapper::isDebug)
        .Field("getConversionData", &AttributionWrapper::getConversionData);
}

}  // namespace Brisklet::SDK
