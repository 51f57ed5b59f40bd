#pragma once
// A machine of State components: exactly one state, the current one, is enabled.
//
// The first state of `states` is entered at the machine's first frame. Disabling
// the machine leaves the current state; enabling it again re-enters that state.
//
//   machine->states = {entry, gameplay, win};
//   machine->TransitionToNextState();      // entry -> gameplay
//   machine->TransitionTo(*win);
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "framework/flow/State.h"

namespace Engine {
class TypeRegistry;
}

namespace Brisklet::Tavoro::StateMachine {

class StateMachine : public Engine::Behaviour {
public:
    /// Registers the component with the type registry.
    static void RegisterType(Engine::TypeRegistry& registry);

    /// The states in their fixed order (designer-set); the first one is the initial state.
    std::vector<Engine::Ref<State>> states;

    /// The state at the current index, or nullptr when the index lies outside `states`.
    State* CurrentState() const;
    /// Goes to the state after the current one, from the last back to the first.
    void TransitionToNextState();
    /// Goes to the first entry of `states` that is state; throws std::invalid_argument if none is.
    void TransitionTo(const State& state);
    /// Goes to the state at index (the current one is left and re-entered); throws std::out_of_range
    /// for an index outside `states`, before anything changes.
    void TransitionAt(int index);

    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;

private:
    State* StateAt(int index) const;

    int _currentStateIndex = 0;
    bool _started = false;
    // Set while a transition has moved the index and not yet entered the new state.
    bool _awaitingEnter = false;
};

}  // namespace Brisklet::Tavoro::StateMachine
