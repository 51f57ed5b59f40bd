#pragma once
// Closes a lost level: plays the player's death (animator speed 1, "isDie" on, rigid body kinematic,
// and the character topples onto its side over fallSeconds), records the loss with the progression
// manager and opens the die screen 3 s of game time later.
#include "engine/animation/Animator.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "framework/flow/State.h"
#include "game/player/Player.h"

namespace Engine {
class TypeRegistry;
}

namespace Brisklet::Game {

class DieState : public Tavoro::StateMachine::State {
public:
    Engine::Ref<Engine::Animator> playerAnimator;  ///< the player character's animator (designer-set)
    Engine::Ref<Player> player;                    ///< the player character (designer-set)

    /// Registers the state and its designer fields with the type registry.
    static void RegisterType(Engine::TypeRegistry& registry);

protected:
    void OnEnter() override;
    void OnExit() override {}

private:
    Engine::Routine WaitAndOpenDieCanvas(float waitTime);
};

}  // namespace Brisklet::Game
