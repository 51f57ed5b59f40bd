#pragma once
// The level being played. On entry it emits LevelStartEvent for the active loader's current level and
// listens, while current, for WinStateEvent (to winState) and DieStateEvent (to dieState). It also wins
// (to the next state of the machine) the first frame solverParent has exactly one direct child left.
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "framework/events/Subscriptions.h"
#include "framework/flow/State.h"
#include "game/events/DieStateEvent.h"
#include "game/events/WinStateEvent.h"

namespace Engine {
class TypeRegistry;
}

namespace Brisklet::Game {

class WinState;
class DieState;

class GameplayState : public Tavoro::StateMachine::State {
public:
    Engine::Ref<Engine::GameObject> solverParent;  ///< one remaining direct child counts as a cleared level
    Engine::Ref<WinState> winState;                ///< target of a win (designer-set)
    Engine::Ref<DieState> dieState;                ///< target of a death (designer-set)

    /// Registers the state and its designer fields with the type registry.
    static void RegisterType(Engine::TypeRegistry& registry);

    void Update() override;

protected:
    void OnEnter() override;
    void OnExit() override;

private:
    void OnWinState(Engine::Object* sender, const WinStateEvent& e);
    void OnDieState(Engine::Object* sender, const DieStateEvent& e);

    bool _isWin = false;
    Tavoro::Common::EventBus::Subscriptions<&GameplayState::OnWinState, &GameplayState::OnDieState>
        _subscriptions{this};
};

}  // namespace Brisklet::Game
