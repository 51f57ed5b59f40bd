#pragma once
// The first state of a level: waits for the first touch (or main mouse button) that is not on UI under
// a PlayStartBlocker (the settings), then moves the machine on to the gameplay state (which emits
// LevelStartEvent) and emits CameraChangedEvent, in that order.
#include "framework/flow/State.h"

namespace Engine {
class TypeRegistry;
}

namespace Brisklet::Game {

class EntryState : public Tavoro::StateMachine::State {
public:
    /// Registers the state with the type registry.
    static void RegisterType(Engine::TypeRegistry& registry);

    void Update() override;

protected:
    void OnEnter() override {}
    void OnExit() override {}
};

}  // namespace Brisklet::Game
