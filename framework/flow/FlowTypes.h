#pragma once
// Registers the state machine and menu types with the content type registry,
// so that scenes and templates can place them and set their designer fields.
// Concrete menus register themselves (see Menu<T>::RegisterMenuFields).
namespace Engine {
class TypeRegistry;
}

namespace Brisklet::Tavoro::Common {

/// Registers State, StateMachine (states), Menu and MenuManager (menus, hasInitialMenu, initialMenuIndex).
void RegisterFlowTypes(Engine::TypeRegistry& registry);

}  // namespace Brisklet::Tavoro::Common
