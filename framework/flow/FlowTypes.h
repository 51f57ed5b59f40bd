#pragma once
// Registers the state machine, menu and splash screen types with the content type
// registry, so that scenes and templates can place them and set their designer fields.
// Concrete menus register themselves (see Menu<T>::RegisterMenuFields). Register the
// tweening types too (RegisterTweeningTypes) before content loads: the splash module's eases need them.
namespace Engine {
class TypeRegistry;
}

namespace Brisklet::Tavoro::Common {

/// Registers State, StateMachine (states), Menu, MenuManager (menus, hasInitialMenu, initialMenuIndex),
/// SplashScreenConfigModule with the two splash enums, and SplashScreenController (logo).
void RegisterFlowTypes(Engine::TypeRegistry& registry);

}  // namespace Brisklet::Tavoro::Common
