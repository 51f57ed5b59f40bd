/*
 * Implements the preset asset and the module that picks one of several presets. The first
 * bootstrap pass calls Init after the module has registered itself; ChoosePreset then returns a
 * preset or throws, and ApplyPreset passes its frame rate to the engine.
 */
#include "framework/modules/StartupConfigurator.h"

#include <string>

#include "engine/content/TypeRegistry.h"
#include "engine/core/Log.h"
#include "framework/core/DebugLogger.h"

namespace Brisklet::Tavoro::Common::Configuration {

std::unique_ptr<StartupConfigurationPreset> StartupConfigurationPreset::Create(int targetFrameRate) {
    auto preset = Engine::DataAsset::Create<StartupConfigurationPreset>();
    // Replaces the default of 60 with the caller's value, unchanged.
    preset->_targetFrameRate = targetFrameRate;
    return preset;
}

void StartupConfigurationPreset::RegisterType(Engine::TypeRegistry& registry) {
    registry.Configuration<StartupConfigurationPreset>(TypeName).Field(
        "TargetFrameRate", &StartupConfigurationPreset::_targetFrameRate);
}

void StartupConfigurator::Init() {
    ApplyPreset(ChoosePreset());
}

StartupConfigurationPreset& StartupConfigurator::ChoosePreset() const {
    Engine::RuntimePlatform platform = Engine::Application::platform();
    auto entry = platformPresets.find(platform);
    // A platform listed with an empty preset is treated like one that is not listed, and the
    // search goes on.
    if (entry != platformPresets.end() && entry->second) {
        TAVORO_DEBUG_INFO(std::string(TypeName) + ": using platform preset for " +
                          Engine::ToString(platform));
        return *entry->second;
    }
    // This test comes after the platform lookup, so a filled entry for the reported platform wins
    // over editorPreset even inside the editor.
    if (Engine::Application::isEditor() && editorPreset) {
        TAVORO_DEBUG_INFO(std::string(TypeName) + ": using editorPreset");
        return *editorPreset;
    }
    // Logged before the null check, so the warning also appears ahead of the exception when no
    // fallback is set.
    Engine::Log::Warning(std::string(TypeName) + ": using fallbackPreset");
    if (!fallbackPreset)
        throw Core::TavoroCommonException(
            std::string(TypeName) +
            ": fallbackPreset is not set! Assign a preset to the StartupConfigurator.");
    return *fallbackPreset;
}

void StartupConfigurator::ApplyPreset(const StartupConfigurationPreset& config) {
    Engine::Application::SetTargetFrameRate(config.TargetFrameRate());
}

void StartupConfigurator::RegisterType(Engine::TypeRegistry& registry) {
    registry.Configuration<StartupConfigurator>(TypeName)
        .Field("editorPreset", &StartupConfigurator::editorPreset)
        .Field("fallbackPreset", &StartupConfigurator::fallbackPreset)
        .Field("platformPresets", &StartupConfigurator::platformPresets);
}

}  // namespace Brisklet::Tavoro::Common::Configuration
