#pragma once
// Registers the module-management, start-up and init-action types with the content type registry.
//
//   Brisklet::Tavoro::Common::ModuleManagement::RegisterModuleManagementTypes(Engine::TypeRegistry::Global());
namespace Engine {
class TypeRegistry;
}

namespace Brisklet::Tavoro::Common::ModuleManagement {

/// Registers ModuleRegistry, StartupConfigurationPreset, StartupConfigurator, InitActionBehaviour,
/// DestroyOnInit, GlobalBehaviourSurrogate, SceneBehaviourSurrogate.
void RegisterModuleManagementTypes(Engine::TypeRegistry& registry);

}  // namespace Brisklet::Tavoro::Common::ModuleManagement
