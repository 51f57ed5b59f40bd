#pragma once
// Registers the module-management, start-up and init-action types with the type registry.
namespace Brisklet::Tavoro::Common::ModuleManagement {

/// Registers ModuleRegistry, the Module base, the start-up preset and configurator, the
/// init-action components and the surrogate hosts with Engine::TypeRegistry::Global().
void RegisterModuleManagementTypes();

}  // namespace Brisklet::Tavoro::Common::ModuleManagement
