#pragma once
// One state of a StateMachine: it runs by being the machine's only enabled state.
//
//   class EntryState : public Brisklet::Tavoro::StateMachine::State {
//   protected:
//       void OnEnter() override { /* show the start hint */ }
//       void OnExit() override {}
//       void Update() override { if (tapped) StateMachine->TransitionToNextState(); }
//   };
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace Engine {
class TypeRegistry;
}

namespace Brisklet::Tavoro::StateMachine {

class StateMachine;
/// Reference to the machine that owns a state.
using StateMachineRef = Engine::Ref<StateMachine>;

class State : public Engine::Behaviour {
public:
    /// Registers the component with the type registry.
    static void RegisterType(Engine::TypeRegistry& registry);

    /// Stores the owning machine and disables this state.
    void Setup(StateMachine& stateMachine);
    /// Enables this state, then runs OnEnter.
    void Enter();
    /// Disables this state, then runs OnExit.
    void Exit();

protected:
    /// Called when the state becomes current (already enabled).
    virtual void OnEnter() = 0;
    /// Called when the state stops being current (already disabled).
    virtual void OnExit() = 0;

    /// The machine that owns this state; empty until Setup.
    StateMachineRef StateMachine;
};

}  // namespace Brisklet::Tavoro::StateMachine
