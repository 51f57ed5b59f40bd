#pragma once
// Chooses the start-up preset for the running platform in the first bootstrap pass and
// applies its frame rate: a platform entry first, then the editor preset inside the
// editor, else the fallback preset (with a warning). A fallback that is needed but
// missing throws TavoroCommonException.
#include <map>

#include "engine/core/Application.h"
#include "engine/core/Ref.h"
#include "framework/modules/SingletonModule.h"
#include "framework/modules/StartupConfigurationPreset.h"

namespace Brisklet::Tavoro::Common::Configuration {

class StartupConfigurator final : public ModuleManagement::SingletonModule<StartupConfigurator> {
public:
    /// The type's simple name.
    static constexpr const char* TypeName = "StartupConfigurator";
    /// The asset-creation menu path.
    static constexpr const char* MenuName = "Brisk Let/StartupConfigurator";

    Engine::Ref<StartupConfigurationPreset> editorPreset;    ///< preset inside the editor; may be empty
    Engine::Ref<StartupConfigurationPreset> fallbackPreset;  ///< preset when no other applies
    std::map<Engine::RuntimePlatform, Engine::Ref<StartupConfigurationPreset>>
        platformPresets;  ///< per platform

    /// Describes the module to the type registry.
    static void RegisterType(Engine::TypeRegistry& registry);

protected:
    /// Chooses a preset and applies its frame rate.
    void Init() override;

private:
    StartupConfigurationPreset& ChoosePreset() const;
    static void ApplyPreset(const StartupConfigurationPreset& config);
};

}  // namespace Brisklet::Tavoro::Common::Configuration
