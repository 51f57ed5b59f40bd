/*
 * Switches a state on and off around its OnEnter and OnExit hooks.
 */
#include "framework/flow/State.h"

#include "engine/content/TypeRegistry.h"
#include "framework/flow/StateMachine.h"

namespace Brisklet::Tavoro::StateMachine {

// The member StateMachine hides the class name here, hence "class" in the parameter.
void State::Setup(class StateMachine& stateMachine) {
    StateMachine = &stateMachine;
    SetEnabled(false);
}

void State::Enter() {
    SetEnabled(true);
    OnEnter();
}

void State::Exit() {
    SetEnabled(false);
    OnExit();
}

void State::RegisterType(Engine::TypeRegistry& registry) {
    registry.Component<State>("State").Inherit<Engine::Behaviour>();
}

}  // namespace Brisklet::Tavoro::StateMachine
