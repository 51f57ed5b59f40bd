/*
 * Describes the state machine, menu and splash components to the registry, leaving the two splash
 * types to their own RegisterType functions.
 */
#include "framework/flow/FlowTypes.h"

#include "engine/content/TypeRegistry.h"
#include "framework/flow/MenuManager.h"
#include "framework/flow/StateMachine.h"
#include "framework/flow/splash/SplashScreenConfigModule.h"
#include "framework/flow/splash/SplashScreenController.h"

namespace Brisklet::Tavoro::Common {

void RegisterFlowTypes(Engine::TypeRegistry& registry) {
    using StateMachine::State;
    registry.Component<State>("State").Inherit<Engine::Behaviour>();
    // Two transitions can be called by name: one needs no argument and the other takes a plain
    // index. TransitionTo, which takes a State reference, is not in the list.
    registry.Component<StateMachine::StateMachine>("StateMachine")
        .Inherit<Engine::Behaviour>()
        .Field("states", &StateMachine::StateMachine::states)
        .Method("TransitionToNextState", &StateMachine::StateMachine::TransitionToNextState)
        .Method("TransitionAt", &StateMachine::StateMachine::TransitionAt);
    // OnOpen and OnClose are pure virtual here, so this entry describes the base that the
    // references in MenuManager::menus point to.
    registry.Component<Menu<>>("Menu").Inherit<Engine::Behaviour>();
    registry.Component<MenuManager>("MenuManager")
        .Inherit<Engine::Behaviour>()
        .Field("menus", &MenuManager::menus)
        .Field("hasInitialMenu", &MenuManager::hasInitialMenu)
        .Field("initialMenuIndex", &MenuManager::initialMenuIndex);
    SplashScreen::SplashScreenConfigModule::RegisterType(registry);
    SplashScreen::SplashScreenController::RegisterType(registry);
}

}  // namespace Brisklet::Tavoro::Common
