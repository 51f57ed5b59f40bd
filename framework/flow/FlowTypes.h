#pragma once
// Registers the state machine, menu and splash screen types with the content type registry. Concrete
// menus register themselves (see Menu<T>::RegisterMenuFields). Register the tweening types too
// (RegisterTweeningTypes) before content loads: the splash module's eases need them.
//
//   Brisklet::Tavoro::Common::RegisterFlowTypes(Engine::TypeRegistry::Global());
namespace Engine {
class TypeRegistry;
}

namespace Brisklet::Tavoro::Common {

/// Registers State, StateMachine, MenuManager, SplashScreenConfigModule, SplashScreenController with the Menu
/// base.
void RegisterFlowTypes(Engine::TypeRegistry& registry);

}  // namespace Brisklet::Tavoro::Common
