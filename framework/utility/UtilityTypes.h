#pragma once
// Registers the utility components with the content type registry, so that
// templates can place them and wire their fields.
namespace Engine {
class TypeRegistry;
}

namespace Brisklet::Tavoro::Common {

/// Registers TriggerEventAdapter (onEnter, onStay, onExit).
void RegisterUtilityTypes(Engine::TypeRegistry& registry);

}  // namespace Brisklet::Tavoro::Common
