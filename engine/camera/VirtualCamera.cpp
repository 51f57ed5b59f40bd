/*
 * Moves a virtual camera's own transform to follow and face its targets. UpdateState writes the
 * transform and State reads it back as a pose, while enabling and disabling enter the camera in
 * the camera system and take it out.
 */
#include "engine/camera/VirtualCamera.h"

#include <cmath>

#include "engine/camera/CameraSystem.h"
#include "engine/content/TypeRegistry.h"
#include "engine/core/Transform.h"

namespace Engine {

namespace {
uint64_t g_activations = 0;
}

CameraPose VirtualCamera::State() const {
    return {transform().position(), transform().rotation(), fieldOfView};
}

bool VirtualCamera::IsLive() const {
    return CameraSystem::Get().IsLive(*this);
}

void VirtualCamera::UpdateState(float deltaTime) {
    Transform& own = transform();
    if (Transform* target = follow.get()) {
        Vector3 wanted = target->position() + followOffset;
        // The exponential makes damping independent of the frame rate for a still target: with
        // damping 0.5, one step of 0.5 s closes about 63 % of the gap, and so do two steps of 0.25
        // s.
        if (_placed && damping > 0.0f)
            wanted = Vector3::Lerp(own.position(), wanted, 1.0f - std::exp(-deltaTime / damping));
        own.SetPosition(wanted);
    }
    _placed = true;
    if (Transform* target = lookAt.get()) {
        // Measured after the move above, so the view aims from the new position; a target at the
        // same spot gives no direction and the old rotation stays.
        Vector3 direction = target->position() - own.position();
        if (direction.SqrMagnitude() > 1e-12f) own.SetRotation(Quaternion::LookRotation(direction));
    }
}

void VirtualCamera::OnEnable() {
    // Counting starts at 1, so 0 marks a camera that has not been enabled yet.
    _activationOrder = ++g_activations;
    _placed = false;
    CameraSystem::Get().Add(*this);
}

void VirtualCamera::OnDisable() {
    CameraSystem::Get().Remove(*this);
}

void VirtualCamera::RegisterType(TypeRegistry& registry) {
    registry.Component<VirtualCamera>("VirtualCamera")
        .Field("priority", &VirtualCamera::priority)
        .Field("follow", &VirtualCamera::follow)
        .Field("lookAt", &VirtualCamera::lookAt)
        .Field("followOffset", &VirtualCamera::followOffset)
        .Field("damping", &VirtualCamera::damping)
        .Field("fieldOfView", &VirtualCamera::fieldOfView);
}

}  // namespace Engine
