/*
 * Converts the x-z offset to the target into a single angle on each Update; without a target the
 * arrow keeps its last rotation.
 */
#include "game/cameras/ArrowRotateScript.h"

#include <cmath>

#include "engine/content/TypeRegistry.h"
#include "engine/core/Transform.h"

namespace Brisklet::Game {

namespace {
constexpr float kRadiansToDegrees = 57.29578f;
constexpr float kHalfTurn = 180.0f;
}  // namespace

void ArrowRotateScript::Update() {
    Engine::Transform* pointed = target.get();
    if (!pointed) return;
    Engine::Vector3 to = pointed->position();
    Engine::Vector3 from = transform().position();
    // The x difference comes first, so the heading is measured from +z: a target straight along +z
    // gives 0 - 180 = -180, one along +x gives 90 - 180 = -90.
    float angle = std::atan2(to.x - from.x, to.z - from.z) * kRadiansToDegrees - kHalfTurn;
    transform().SetLocalRotation(Engine::Quaternion::AngleAxis(angle, Engine::Vector3::Forward()));
}

void ArrowRotateScript::RegisterType(Engine::TypeRegistry& registry) {
    registry.Component<ArrowRotateScript>("ArrowRotateScript").Field("target", &ArrowRotateScript::target);
}

}  // namespace Brisklet::Game
