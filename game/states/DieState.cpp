/*
 * Starts the whole defeat sequence on entering the state: the body is handed from physics to
 * tweens, a routine is left waiting to open the die screen, and the loss is reported at once,
 * without waiting for that screen.
 */
#include "game/states/DieState.h"

#include "engine/content/TypeRegistry.h"
#include "engine/physics/Rigidbody.h"
#include "engine/tween/TransformTweens.h"
#include "framework/levels/ProgressionManager.h"
#include "game/screens/DieCanvas.h"

namespace Brisklet::Game {

namespace {
constexpr float DieCanvasDelay = 3.0f;
constexpr float FallSeconds = 0.6f;
constexpr float FallAngle = 85.0f;  // degrees about the character's forward axis: onto its side
constexpr float FallLift = 0.5f;    // metres: the toppled body rests on the ground, not half in it
}  // namespace

void DieState::RegisterType(Engine::TypeRegistry& registry) {
    registry.Component<DieState>("DieState")
        .Inherit<Tavoro::StateMachine::State>()
        .Field("playerAnimator", &DieState::playerAnimator)
        .Field("player", &DieState::player);
}

void DieState::OnEnter() {
    playerAnimator->speed = 1.0f;
    // Physics must let go of the body first, or it would work against the two tweens below.
    player->GetComponent<Engine::Rigidbody>()->SetIsKinematic(true);
    playerAnimator->SetBool("isDie", true);
    Engine::Transform& body = player->transform();
    // The tilt is multiplied on the right, so it turns about the body's own axis whichever way the
    // character faces.
    Engine::TransformTweens::Rotate(body, body.rotation() * Engine::Quaternion::Euler(0.0f, 0.0f, FallAngle),
                                    FallSeconds);
    // The target is measured from the height at this moment: a body at 0 ends at 0.5.
    Engine::TransformTweens::MoveY(body, body.position().y + FallLift, FallSeconds);
    StartRoutine(WaitAndOpenDieCanvas(DieCanvasDelay));
    Tavoro::Common::LevelManagement::ProgressionManager::Instance().HandleLevelComplete(false);
}

Engine::Routine DieState::WaitAndOpenDieCanvas(float waitTime) {
    co_await Engine::WaitForSeconds{waitTime};
    Tavoro::Common::Menu<DieCanvas>::Open();
}

}  // namespace Brisklet::Game
