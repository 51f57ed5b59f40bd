/*
 * Runs a level from its start announcement to one of its exits. Entering announces the level and
 * then opens the event subscriptions; after that a win event, a die event or the child count
 * polled in Update asks the state machine to move on, and leaving closes the subscriptions.
 */
#include "game/states/GameplayState.h"

#include "engine/content/TypeRegistry.h"
#include "framework/events/EventBus.h"
#include "framework/events/LevelStartEvent.h"
#include "framework/flow/StateMachine.h"
#include "game/states/DieState.h"
#include "game/states/WinState.h"

namespace Brisklet::Game {

void GameplayState::RegisterType(Engine::TypeRegistry& registry) {
    registry.Component<GameplayState>("GameplayState")
        .Inherit<Tavoro::StateMachine::State>()
        .Field("solverParent", &GameplayState::solverParent)
        .Field("winState", &GameplayState::winState)
        .Required()
        .Field("dieState", &GameplayState::dieState)
        .Required();
}

void GameplayState::OnEnter() {
    using Tavoro::Common::LevelStartEvent;
    Tavoro::Common::EventBus::EventBus<LevelStartEvent>::Emit(this, LevelStartEvent::CurrentLevel());
    _subscriptions.Enable();
}

void GameplayState::OnExit() {
    _subscriptions.Disable();
}

void GameplayState::Update() {
    const Engine::GameObject* solver = solverParent.get();
    // A count of 0 does not win either, so a solver parent without children leaves the level
    // running.
    if (!solver || solver->transform().childCount() != 1 || _isWin)
        return;  // no solver set: no win by emptying
    // Set before the transition, so the child count asks for it once even if Update runs again.
    _isWin = true;
    StateMachine->TransitionToNextState();
}

void GameplayState::OnWinState(Engine::Object*, const WinStateEvent&) {
    StateMachine->TransitionTo(*winState);
}

void GameplayState::OnDieState(Engine::Object*, const DieStateEvent&) {
    StateMachine->TransitionTo(*dieState);
}

}  // namespace Brisklet::Game
