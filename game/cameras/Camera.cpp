/*
 * Ties one size-change subscription to the component's enabled state; the handler's body is empty,
 * so the virtual camera reference is only held here.
 */
#include "game/cameras/Camera.h"

#include "engine/camera/VirtualCamera.h"
#include "engine/content/TypeRegistry.h"

namespace Brisklet::Game {

void Camera::OnEnable() {
    _subscriptions.Enable();
}

void Camera::OnDisable() {
    _subscriptions.Disable();
}

void Camera::OnChangeSize(Engine::Object*, const ChangedSizeEvent&) {}

void Camera::RegisterType(Engine::TypeRegistry& registry) {
    registry.Component<Camera>("Camera").Field("vcam", &Camera::vcam);
}

}  // namespace Brisklet::Game
