#pragma once
// Closes a won level: records the win with the active progression manager, then opens the win screen
// after celebrationSeconds of game time (the confetti's moment; 0 opens it at once).
#include "engine/core/Routine.h"
#include "framework/flow/State.h"

namespace Engine {
class TypeRegistry;
}

namespace Brisklet::Game {

class WinState : public Tavoro::StateMachine::State {
public:
    float celebrationSeconds = 0.0f;  ///< seconds between the win and its screen (designer-set)

    /// Registers the state with the type registry.
    static void RegisterType(Engine::TypeRegistry& registry);

protected:
    void OnEnter() override;
    void OnExit() override {}

private:
    Engine::Routine WaitAndOpenWinCanvas(float waitTime);
};

}  // namespace Brisklet::Game
