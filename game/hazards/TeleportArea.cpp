/*
 * Runs a teleport as one touch handler and two coroutines. GetTrigger stores the character, starts
 * its shrink and switches off the paired pad's collider; WaitAndTeleport moves the character and
 * grows it back, and WaitAndColliderOpen switches the pad on again once CharacterOnTarget reports
 * it free. Both routines read _playerTransform after their waits, so they act on the last
 * character that touched this pad.
 */
#include "game/hazards/TeleportArea.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/tween/TransformTweens.h"
#include "framework/events/EventBus.h"
#include "game/events/TeleportedEvent.h"

namespace Brisklet::Game {

namespace {
// Timeline from the touch: move at 0.2 s, regrown at 0.7 s, paired pad unlocked at 3 s at the
// earliest.
constexpr float kScaleSeconds = 0.5f;
constexpr float kTeleportDelay = 0.2f;
constexpr float kColliderLockSeconds = 3.0f;

struct Box {
    Engine::Vector3 min;
    Engine::Vector3 max;
};

// The world-space box around a collider's surface; false when the collider has no surface.
bool WorldBox(const Engine::Collider& collider, std::vector<Engine::Vector3>& points, Box& box) {
    points.clear();
    if (!collider.AppendTriangles(points) || points.empty()) return false;
    // Starts from the first point rather than from zero, which would stretch the box to the world
    // origin.
    box = {points[0], points[0]};
    for (const Engine::Vector3& p : points) {
        box.min = {std::min(box.min.x, p.x), std::min(box.min.y, p.y), std::min(box.min.z, p.z)};
        box.max = {std::max(box.max.x, p.x), std::max(box.max.y, p.y), std::max(box.max.z, p.z)};
    }
    return true;
}

bool Overlap(const Box& a, const Box& b) {
    return a.min.x <= b.max.x && b.min.x <= a.max.x && a.min.y <= b.max.y && b.min.y <= a.max.y &&
           a.min.z <= b.max.z && b.min.z <= a.max.z;
}

}  // namespace

void TeleportArea::GetTrigger(int, Engine::Transform*, Engine::Transform* player, Engine::GameObject*) {
    _playerTransform = player;
    if (player) Engine::TransformTweens::Scale(*player, 0.0f, kScaleSeconds);
    Tavoro::Common::EventBus::EventBus<TeleportedEvent>::Emit(this, TeleportedEvent{});
    StartRoutine(WaitAndTeleport(kTeleportDelay));
    // Locked at once rather than on arrival, so that the pad is already off when the character
    // lands 0.2 s later.
    if (Engine::GameObject* target = Target())
        if (auto* collider = target->GetComponent<Engine::Collider>()) collider->SetEnabled(false);
    StartRoutine(WaitAndColliderOpen(kColliderLockSeconds));
}

void TeleportArea::ExitTrigger() {}

bool TeleportArea::CharacterOnTarget() {
    Engine::Transform* player = _playerTransform.get();
    Engine::GameObject* target = Target();
    const auto* pad = target ? target->GetComponent<Engine::Collider>() : nullptr;
    Box padBox;
    // A missing character or pad counts as off the pad, so the wait in WaitAndColliderOpen cannot
    // hang on it.
    if (!player || !pad || !WorldBox(*pad, _shapePoints, padBox)) return false;
    std::vector<Engine::Collider*> bodies;
    player->gameObject().GetComponents(bodies);
    for (const Engine::Collider* body : bodies) {
        Box bodyBox;
        // Each WorldBox call refills _shapePoints; padBox is unaffected because it holds its own
        // copy of the corners.
        if (body->enabled() && WorldBox(*body, _shapePoints, bodyBox) && Overlap(bodyBox, padBox))
            return true;
    }
    return false;
}

Engine::Routine TeleportArea::WaitAndTeleport(float waitTime) {
    co_await Engine::WaitForSeconds{waitTime};
    Engine::Transform* player = _playerTransform.get();
    Engine::GameObject* target = Target();
    if (!player || !target) co_return;
    player->SetPosition(target->transform().position());
    Engine::TransformTweens::Scale(*player, Engine::Vector3::One(), kScaleSeconds);
}

Engine::Routine TeleportArea::WaitAndColliderOpen(float waitTime) {
    co_await Engine::WaitForSeconds{waitTime};
    // Enabled under a character still standing on it, the pad would report a new touch and send it back.
    co_await Engine::WaitUntil{[this] { return !CharacterOnTarget(); }};
    if (Engine::GameObject* target = Target())
        if (auto* collider = target->GetComponent<Engine::Collider>()) collider->SetEnabled(true);
}

}  // namespace Brisklet::Game
