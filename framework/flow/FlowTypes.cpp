/*
 * Calls the RegisterType of each state machine, menu and splash screen type on the one registry it
 * is given.
 */
#include "framework/flow/FlowTypes.h"

#include "framework/flow/MenuManager.h"
#include "framework/flow/State.h"
#include "framework/flow/StateMachine.h"
#include "framework/flow/splash/SplashScreenConfigModule.h"
#include "framework/flow/splash/SplashScreenController.h"

namespace Brisklet::Tavoro::Common {

void RegisterFlowTypes(Engine::TypeRegistry& registry) {
    StateMachine::State::RegisterType(registry);
    StateMachine::StateMachine::RegisterType(registry);
    // Records the Menu base first, then MenuManager, whose menus field refers to it.
    MenuManager::RegisterType(registry);
    SplashScreen::SplashScreenConfigModule::RegisterType(registry);
    SplashScreen::SplashScreenController::RegisterType(registry);
}

}  // namespace Brisklet::Tavoro::Common
