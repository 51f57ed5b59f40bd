/*
 * Looks up two credentials, first in the environment and then in a JSON config file. Load reads
 * the file once and Pick decides for each value separately, so one may come from the environment
 * and the other from the file.
 */
#include "sdk/adapters/AttributionSettings.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/core/JsonLimits.h"
#include "engine/core/Log.h"
#include "engine/core/UserFolders.h"

namespace Brisklet::SDK {

namespace {

nlohmann::json ReadConfig(const std::string& path) {
    if (!std::filesystem::exists(path)) return nlohmann::json::object();
    std::ifstream file(path);
    nlohmann::json config = Engine::ParseWithinNestingLimit<nlohmann::json>(file);
    if (config.is_object()) return config;
    // Logs the path and not the content, which may hold secrets.
    Engine::Log::Warning("AttributionSettings: " + path + " is not a JSON object; it is ignored");
    return nlohmann::json::object();
}

std::string Pick(const char* variable, const nlohmann::json& config, const char* key) {
    // A variable that is set but empty counts as unset, so the file's value still applies.
    if (const char* value = std::getenv(variable); value && *value) return value;
    auto found = config.find(key);
    // A value that is not a string, such as "appID": 123, counts as absent and gives an empty
    // result.
    return found != config.end() && found->is_string() ? found->get<std::string>() : "";
}

}  // namespace

std::string AttributionSettings::ConfigFilePath() {
    return (std::filesystem::path(Engine::UserFolders::ConfigFolder()) / "attribution.json").string();
}

AttributionSettings AttributionSettings::Load() {
    const nlohmann::json config = ReadConfig(ConfigFilePath());
    return {Pick("HONEY_ATTRIBUTION_DEV_KEY", config, "devKey"),
            Pick("HONEY_ATTRIBUTION_APP_ID", config, "appID")};
}

}  // namespace Brisklet::SDK
