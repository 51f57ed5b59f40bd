/*
 * Copies the target's position on each Update, clamping x and z and passing y through.
 */
#include "game/cameras/CameraFollowTarget.h"

#include <algorithm>

#include "engine/content/TypeRegistry.h"
#include "engine/core/Transform.h"

namespace Brisklet::Game {

void CameraFollowTarget::RegisterType(Engine::TypeRegistry& registry) {
    registry.Component<CameraFollowTarget>("CameraFollowTarget")
        .Field("target", &CameraFollowTarget::target)
        .Field("min", &CameraFollowTarget::min)
        .Field("max", &CameraFollowTarget::max);
}

void CameraFollowTarget::OnEnable() {
    // Places the object on enabling, so it doesn't keep an old position until the next Update.
    Update();
}

void CameraFollowTarget::Update() {
    const Engine::Transform* followed = target.get();
    if (!followed) return;
    const Engine::Vector3 at = followed->position();
    // The y members of min and max bound world z. Raising the upper bound to at least the lower
    // meets std::clamp's precondition: min 5 with max 3 pins the value to 5.
    transform().SetPosition({std::clamp(at.x, min.x, std::max(min.x, max.x)), at.y,
                             std::clamp(at.z, min.y, std::max(min.y, max.y))});
}

}  // namespace Brisklet::Game
