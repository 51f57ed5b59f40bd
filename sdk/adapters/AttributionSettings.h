#pragma once
// The attribution SDK's secrets, kept out of templates: the developer key and
// the app id come from the environment (HONEY_ATTRIBUTION_DEV_KEY,
// HONEY_ATTRIBUTION_APP_ID) or, for each one not set there, from the user
// config file Engine::UserFolders::ConfigFolder()/attribution.json
// ({"devKey": "...", "appID": "..."}). Never log or show them.
//
//   AttributionSettings settings = AttributionSettings::Load();
//   sdk.InitSdk(settings.devKey, settings.appID, receiver);
#include <string>

namespace Brisklet::SDK {

class AttributionSettings {
public:
    std::string devKey;  ///< the attribution SDK's developer key (secret)
    std::string appID;   ///< the application's identifier for the attribution SDK (secret)

    /// Reads both values; a missing or unreadable config file leaves them empty (with a warning if
    /// unreadable).
    static AttributionSettings Load();
    /// Path of the user config file that Load reads.
    static std::string ConfigFilePath();
};

}  // namespace Brisklet::SDK
