#include "game/hazards/TeleportArea.h"

#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/tween/TransformTweens.h"
#include "framework/events/EventBus.h"
#include "game/events/TeleportedEvent.h"

namespace Brisklet::Game {

namespace {
constexpr float kScaleSeconds = 0.5f;
constexpr float kTeleportDelay = 0.2f;
constexpr float kColliderLockSeconds = 3.0f;
}  // namespace

void TeleportArea::GetTrigger(int, Engine::Transform*, Engine::Transform* player, Engine::GameObject*) {
    _playerTransform = player;
    if (player) Engine::TransformTweens::Scale(*player, 0.0f, kScaleSeconds);
    Tavoro::Common::EventBus::EventBus<TeleportedEvent>::Emit(this, TeleportedEvent{});
    StartRoutine(WaitAndTeleport(kTeleportDelay));
    if (Engine::GameObject* target = Target())
        if (auto* collider = target->GetComponent<Engine::Collider>()) collider->SetEnabled(false);
    StartRoutine(WaitAndColliderOpen(kColliderLockSeconds));
}

void TeleportArea::ExitTrigger() {}

Engine::Routine TeleportArea::WaitAndTeleport(float waitTime) {
    co_await Engine::WaitForSeconds(waitTime);
    Engine::Transform* player = _playerTransform.get();
    Engine::GameObject* target = Target();
    if (!player || !target) co_return;
    player->SetPosition(target->transform().position());
    Engine::TransformTweens::Scale(*player, Engine::Vector3::One(), kScaleSeconds);
}

Engine::Routine TeleportArea::WaitAndColliderOpen(float waitTime) {
    co_await Engine::WaitForSeconds(waitTime);
    if (Engine::GameObject* target = Target())
        if (auto* collider = target->GetComponent<Engine::Collider>()) collider->SetEnabled(true);
}

}  // namespace Brisklet::Game
