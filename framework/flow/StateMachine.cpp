/*
 * Runs a list of states one at a time. Awake gives the states their machine and disables them,
 * Start enters the current one, and a transition exits the old state before entering the new.
 * Disabling the machine keeps the index, so enabling it again re-enters the same state.
 */
#include "framework/flow/StateMachine.h"
#include "engine/content/TypeRegistry.h"

#include <stdexcept>
#include <string>

namespace Brisklet::Tavoro::StateMachine {

State* StateMachine::StateAt(int index) const {
    if (index < 0 || index >= static_cast<int>(states.size())) return nullptr;
    return states[static_cast<size_t>(index)].get();
}

State* StateMachine::CurrentState() const {
    return StateAt(_currentStateIndex);
}

void StateMachine::TransitionToNextState() {
    if (states.empty()) throw std::out_of_range("StateMachine has no states!");
    // Wraps round: with three states, index 2 leads to (2 + 1) % 3 = 0.
    TransitionAt((_currentStateIndex + 1) % static_cast<int>(states.size()));
}

void StateMachine::TransitionTo(const State& state) {
    for (size_t i = 0; i < states.size(); ++i) {
        // If a state is listed twice, its first position is used.
        if (states[i] == &state) {
            TransitionAt(static_cast<int>(i));
            return;
        }
    }
    throw std::invalid_argument("Given State does not exist in StateMachine!");
}

void StateMachine::TransitionAt(int index) {
    if (index < 0 || index >= static_cast<int>(states.size()))
        throw std::out_of_range("StateMachine: state index " + std::to_string(index) + " is outside the " +
                                std::to_string(states.size()) + " states!");
    const int oldIndex = _currentStateIndex;
    // A transition started from the old state's OnExit finds its own old state not yet entered:
    // it leaves nothing, enters its target, and this transition then enters nothing more.
    const bool oldWasEntered = !_awaitingEnter;
    // Moved before Exit, so CurrentState already gives the target inside OnExit. Example: going
    // from 0 to 1, state 0's OnExit asks for 2; the inner call exits nothing and enters 2, and
    // state 1 is never entered.
    _currentStateIndex = index;
    _awaitingEnter = true;
    if (oldWasEntered)
        if (State* old = StateAt(oldIndex)) old->Exit();
    if (!_awaitingEnter) return;
    // Cleared before Enter, so a transition made from OnEnter exits the new state normally.
    _awaitingEnter = false;
    if (State* next = CurrentState()) next->Enter();
}

void StateMachine::Awake() {
    for (const auto& state : states)
        if (State* s = state.get()) s->Setup(*this);
}

void StateMachine::OnEnable() {
    // Before Start nothing is entered here, or Start would enter the state a second time.
    if (!_started) return;
    if (State* current = CurrentState()) current->Enter();
}

void StateMachine::Start() {
    _started = true;
    if (State* current = CurrentState()) current->Enter();
}

void StateMachine::OnDisable() {
    if (State* current = CurrentState()) current->Exit();
}

void StateMachine::RegisterType(Engine::TypeRegistry& registry) {
    registry.Component<StateMachine>("StateMachine")
        .Inherit<Engine::Behaviour>()
        .Field("states", &StateMachine::states)
        .Method("TransitionToNextState", &StateMachine::TransitionToNextState)
        .Method("TransitionAt", &StateMachine::TransitionAt);
}

}  // namespace Brisklet::Tavoro::StateMachine
