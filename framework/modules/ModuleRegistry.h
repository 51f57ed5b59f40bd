#pragma once
// The configuration asset that lists the modules in bootstrap order (Resources/ModuleRegistry.asset.json).
//
//   { "type": "ModuleRegistry",
//     "fields": { "modules": [ {"asset": "Resources/Modules/EventBusConfigModule"}, ... ] } }
#include <vector>

#include "engine/core/DataAsset.h"
#include "engine/core/Ref.h"
#include "framework/modules/Module.h"

namespace Engine {
class TypeRegistry;
}

namespace Brisklet::Tavoro::Common::ModuleManagement {

class ModuleRegistry final : public Engine::DataAsset {
public:
    /// The type's simple name.
    static constexpr const char* TypeName = "ModuleRegistry";
    /// The asset-creation menu path.
    static constexpr const char* MenuName = "Brisk Let/ModuleRegistry";

    /// Designer-set module assets, in bootstrap order.
    std::vector<Engine::Ref<Module>> modules;

    /// Runs every module's first pass in list order, then every module's second pass. An empty
    /// slot throws TavoroCommonException naming its index; nothing is caught.
    void Bootstrap();

    /// Describes ModuleRegistry and the Module base to the type registry.
    static void RegisterType(Engine::TypeRegistry& registry);
};

}  // namespace Brisklet::Tavoro::Common::ModuleManagement
