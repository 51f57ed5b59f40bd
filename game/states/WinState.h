#pragma once
// Closes a won level: records the win with the active progression manager, then opens the win screen.
#include "framework/flow/State.h"

namespace Engine {
class TypeRegistry;
}

namespace Brisklet::Game {

class WinState : public Tavoro::StateMachine::State {
public:
    /// Registers the state with the type registry.
    static void RegisterType(Engine::TypeRegistry& registry);

protected:
    void OnEnter() override;
    void OnExit() override {}
};

}  // namespace Brisklet::Game
