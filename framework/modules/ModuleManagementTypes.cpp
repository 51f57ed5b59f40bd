/*
 * Fills the global type registry in one call, handing the same registry to each type's own
 * RegisterType. The two surrogates are registered directly because they add no fields or
 * RegisterType.
 */
#include "framework/modules/ModuleManagementTypes.h"

#include "engine/content/TypeRegistry.h"
#include "framework/modules/DestroyOnInit.h"
#include "framework/modules/GlobalBehaviourSurrogate.h"
#include "framework/modules/ModuleRegistry.h"
#include "framework/modules/SceneBehaviourSurrogate.h"
#include "framework/modules/StartupConfigurator.h"

namespace Brisklet::Tavoro::Common::ModuleManagement {

void RegisterModuleManagementTypes() {
    Engine::TypeRegistry& registry = Engine::TypeRegistry::Global();
    ModuleRegistry::RegisterType(registry);
    Configuration::StartupConfigurationPreset::RegisterType(registry);
    Configuration::StartupConfigurator::RegisterType(registry);
    // The base goes before DestroyOnInit, whose registration inherits from it.
    Utility::InitActionBehaviour::RegisterType(registry);
    Utility::DestroyOnInit::RegisterType(registry);
    registry.Component<Utility::GlobalBehaviourSurrogate>("GlobalBehaviourSurrogate");
    registry.Component<Utility::SceneBehaviourSurrogate>("SceneBehaviourSurrogate");
}

}  // namespace Brisklet::Tavoro::Common::ModuleManagement
