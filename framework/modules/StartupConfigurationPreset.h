#pragma once
// Engine settings applied at start-up for one platform: the target frame rate.
//
//   { "type": "StartupConfigurationPreset", "fields": { "TargetFrameRate": 60 } }
#include <memory>

#include "engine/core/DataAsset.h"

namespace Engine {
class TypeRegistry;
}

namespace Brisklet::Tavoro::Common::Configuration {

class StartupConfigurationPreset final : public Engine::DataAsset {
public:
    /// The type's simple name.
    static constexpr const char* TypeName = "StartupConfigurationPreset";
    /// The asset-creation menu path.
    static constexpr const char* MenuName = "Brisk Let/StartupConfigurationPreset";

    /// A preset made in code (tools and tests), owned by the caller.
    static std::unique_ptr<StartupConfigurationPreset> Create(int targetFrameRate);
    /// Frames per second the engine is asked to run at (designer-set).
    int TargetFrameRate() const { return _targetFrameRate; }

    /// Describes the preset to the type registry.
    static void RegisterType(Engine::TypeRegistry& registry);

private:
    int _targetFrameRate = 60;
};

}  // namespace Brisklet::Tavoro::Common::Configuration
