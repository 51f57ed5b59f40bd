/*
 * Gathers the type registrations of the module system, its start-up configuration and its helper
 * components into one call, so that content naming these types can be resolved once it has run.
 */
#include "framework/modules/ModuleManagementTypes.h"

#include "framework/modules/DestroyOnInit.h"
#include "framework/modules/GlobalBehaviourSurrogate.h"
#include "framework/modules/InitActionBehaviour.h"
#include "framework/modules/ModuleRegistry.h"
#include "framework/modules/SceneBehaviourSurrogate.h"
#include "framework/modules/StartupConfigurationPreset.h"
#include "framework/modules/StartupConfigurator.h"

namespace Brisklet::Tavoro::Common::ModuleManagement {

void RegisterModuleManagementTypes(Engine::TypeRegistry& registry) {
    ModuleRegistry::RegisterType(registry);
    Configuration::StartupConfigurationPreset::RegisterType(registry);
    Configuration::StartupConfigurator::RegisterType(registry);
    // Must precede DestroyOnInit, which derives from this base and relies on its description and
    // the moment enum.
    Utility::InitActionBehaviour::RegisterType(registry);
    Utility::DestroyOnInit::RegisterType(registry);
    Utility::GlobalBehaviourSurrogate::RegisterType(registry);
    Utility::SceneBehaviourSurrogate::RegisterType(registry);
}

}  // namespace Brisklet::Tavoro::Common::ModuleManagement
