/*
 * Runs a state by its enabled flag, which is changed before the matching hook is called in both
 * directions.
 */
#include "framework/flow/State.h"

#include "framework/flow/StateMachine.h"

namespace Brisklet::Tavoro::StateMachine {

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

}  // namespace Brisklet::Tavoro::StateMachine
