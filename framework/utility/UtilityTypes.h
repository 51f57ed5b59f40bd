#pragma once
// Registers the utility components with the content type registry.
//
//   Brisklet::Tavoro::Common::RegisterUtilityTypes(Engine::TypeRegistry::Global());
namespace Engine {
class TypeRegistry;
}

namespace Brisklet::Tavoro::Common {

/// Registers TriggerEventAdapter.
void RegisterUtilityTypes(Engine::TypeRegistry& registry);

}  // namespace Brisklet::Tavoro::Common
