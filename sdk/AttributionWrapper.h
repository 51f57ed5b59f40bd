#pragma once
// Starts the install-attribution SDK once before its first frame and, when
// getConversionData is on, receives its conversion-data callbacks: each is
// written to the SDK's log under its own tag, and received conversion data
// also sends the in-app event "af_integration_success". The developer key and
// the app id are read from AttributionSettings (environment or user config
// file) at start, handed to the SDK and not kept; templates never hold them.
// A global singleton: one instance, kept across scene loads.
#include <string>

#include "engine/content/GlobalSingleton.h"
#include "sdk/adapters/IConversionDataReceiver.h"

namespace Engine {
class TypeRegistry;
}

namespace Brisklet::SDK {

class AttributionWrapper : public Engine::GlobalSingleton<AttributionWrapper>,
                           public IConversionDataReceiver {
public:
    /// Registers the component with the type registry.
    static void RegisterType(Engine::TypeRegistry& registry);

    bool isDebug = false;           ///< puts the SDK into its debug mode
    bool getConversionData = true;  ///< registers this wrapper for the SDK's conversion-data callbacks

    /// Sets the debug mode, sets the SDK up with the key, the app id and the receiver rule, starts it.
    void Start() override;

    /// Logs "didReceiveConversionData" with the data, then sends "af_integration_success" with no values.
    void OnConversionDataSuccess(const std::string& conversionData) override;
    /// Logs "didReceiveConversionDataWithError" with the error.
    void OnConversionDataFail(const std::string& error) override;
    /// Logs "onAppOpenAttribution" with the data.
    void OnAppOpenAttribution(const std::string& attributionData) override;
    /// Logs "onAppOpenAttributionFailure" with the error.
    void OnAppOpenAttributionFailure(const std::string& error) override;
};

}  // namespace Brisklet::SDK
