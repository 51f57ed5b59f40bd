/*
 * Trades priorities 1 and 0 between two cameras through one coroutine, which both Start and the
 * change event launch. Each pass applies _camera1Active and then flips it, so between passes the
 * flag tells which camera the next pass will raise.
 */
#include "game/cameras/VirtualCameraSwitcher.h"

#include "engine/camera/VirtualCamera.h"
#include "engine/content/TypeRegistry.h"
#include "engine/core/Time.h"

namespace Brisklet::Game {

void VirtualCameraSwitcher::Start() {
    StartRoutine(SwitchPriority(0.0f));
}

void VirtualCameraSwitcher::OnEnable() {
    _subscriptions.Enable();
}

void VirtualCameraSwitcher::OnDisable() {
    _subscriptions.Disable();
}

void VirtualCameraSwitcher::OnCameraChanged(Engine::Object*, const CameraChangedEvent&) {
    StartRoutine(SwitchPriority(waitTime));
}

Engine::Routine VirtualCameraSwitcher::SwitchPriority(float seconds) {
    const int64_t startFrame = Engine::Time::frameCount();
    co_await Engine::WaitForSeconds{seconds};
    // A wait that is already over resumes in the same frame; the switch belongs to a later one.
    if (Engine::Time::frameCount() == startFrame) co_await Engine::NextFrame();
    // Fetched after the waits, so no raw pointer is held while the routine is suspended.
    Engine::VirtualCamera* first = vcam1.get();
    Engine::VirtualCamera* second = vcam2.get();
    // Start's pass finds true and sets vcam1 to 1 and vcam2 to 0; the next finds false and sets 0
    // and 1. An unset camera is skipped, but the flag still flips.
    if (first) first->priority = _camera1Active ? 1 : 0;
    if (second) second->priority = _camera1Active ? 0 : 1;
    _camera1Active = !_camera1Active;
}

void VirtualCameraSwitcher::RegisterType(Engine::TypeRegistry& registry) {
    registry.Component<VirtualCameraSwitcher>("VirtualCameraSwitcher")
        .Field("vcam1", &VirtualCameraSwitcher::vcam1)
        .Field("vcam2", &VirtualCameraSwitcher::vcam2)
        .Field("waitTime", &VirtualCameraSwitcher::waitTime);
}

}  // namespace Brisklet::Game
