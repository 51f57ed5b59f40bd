/*
 * Entering the state stops the body, starts the death animation, schedules the die screen and
 * reports the loss, all without waiting for the delay.
 */
#include "game/states/DieState.h"

#include "engine/content/TypeRegistry.h"
#include "engine/physics/Rigidbody.h"
#include "framework/levels/ProgressionManager.h"
#include "game/screens/DieCanvas.h"

namespace Brisklet::Game {

namespace {
constexpr float DieCanvasDelay = 3.0f;
}

void DieState::RegisterType(Engine::TypeRegistry& registry) {
    registry.Component<DieState>("DieState")
        .Inherit<Tavoro::StateMachine::State>()
        .Field("playerAnimator", &DieState::playerAnimator)
        .Field("player", &DieState::player);
}

void DieState::OnEnter() {
    playerAnimator->speed = 1.0f;
    // Kinematic, so that forces and collisions no longer push the body while it dies; the player
    // must carry a Rigidbody.
    player->GetComponent<Engine::Rigidbody>()->SetIsKinematic(true);
    playerAnimator->SetBool("isDie", true);
    StartRoutine(WaitAndOpenDieCanvas(DieCanvasDelay));
    // Called from OnEnter, not from the routine, so the loss is reported before the 3 s are over.
    Tavoro::Common::LevelManagement::ProgressionManager::Instance().HandleLevelComplete(false);
}

Engine::Routine DieState::WaitAndOpenDieCanvas(float waitTime) {
    co_await Engine::WaitForSeconds{waitTime};
    Tavoro::Common::Menu<DieCanvas>::Open();
}

}  // namespace Brisklet::Game
