#include "game/cameras/Camera.h"

#include "engine/camera/VirtualCamera.h"
#include "engine/content/TypeRegistry.h"
#include "framework/events/EventBus.h"

namespace Brisklet::Game {

namespace Bus = Tavoro::Common::EventBus;

void Camera::OnEnable() {
    Bus::EventBus<ChangedSizeEvent>::AddListener(Bus::EventListener<ChangedSizeEvent>::Of<&Camera::OnChangeSize>(this));
}

void Camera::OnDisable() {
    Bus::EventBus<ChangedSizeEvent>::RemoveListener(
        Bus::EventListener<ChangedSizeEvent>::Of<&Camera::OnChangeSize>(this));
}

void Camera::OnChangeSize(Engine::Object*, const ChangedSizeEvent&) {}

void Camera::RegisterType(Engine::TypeRegistry& registry) {
    registry.Component<Camera>("Camera").Field("vcam", &Camera::vcam);
}

}  // namespace Brisklet::Game
