/*
 * Keeps the lists of enabled virtual cameras and brains and drives both from one per-frame hook.
 * Components add themselves through Get and take themselves out again; AfterRoutines moves the
 * cameras first, so that the brains, which call back into Highest, read poses of the same frame.
 */
#include "engine/camera/CameraSystem.h"

#include <algorithm>
#include <stdexcept>

#include "engine/camera/CameraBrain.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"

namespace Engine {

namespace {

template <class T>
void Erase(std::vector<Ref<T>>& list, T& item) {
    // Entries whose object is gone are dropped along with item, so dead references do not pile up.
    std::erase_if(list, [&](const Ref<T>& entry) { return !entry || entry.get() == &item; });
}

}  // namespace

CameraSystem& CameraSystem::Get() {
    Runtime* runtime = Runtime::Current();
    if (!runtime) throw std::logic_error("CameraSystem: virtual cameras need a running Runtime");
    return runtime->Service<CameraSystem>();
}

void CameraSystem::AfterRoutines() {
    const float dt = Time::deltaTime();
    // An index checked against size() stays valid if an update makes the list grow, where an
    // iterator might not.
    for (size_t i = 0; i < _cameras.size(); ++i)
        if (VirtualCamera* camera = _cameras[i].get()) camera->UpdateState(dt);
    for (size_t i = 0; i < _brains.size(); ++i)
        if (CameraBrain* brain = _brains[i].get()) brain->UpdateBrain(dt);
}

VirtualCamera* CameraSystem::Highest() const {
    VirtualCamera* best = nullptr;
    for (const Ref<VirtualCamera>& entry : _cameras) {
        VirtualCamera* camera = entry.get();
        if (!camera) continue;
        // With priorities 10, 10 and 5 and activation orders 1, 3 and 4, the second camera wins:
        // the order counts only between equals.
        if (!best || camera->priority > best->priority ||
            (camera->priority == best->priority && camera->activationOrder() > best->activationOrder()))
            best = camera;
    }
    return best;
}

bool CameraSystem::IsLive(const VirtualCamera& camera) const {
    return std::any_of(_brains.begin(), _brains.end(), [&](const Ref<CameraBrain>& brain) {
        return brain && brain->ActiveVirtualCamera() == &camera;
    });
}

void CameraSystem::Add(VirtualCamera& camera) {
    _cameras.emplace_back(&camera);
}
void CameraSystem::Remove(VirtualCamera& camera) {
    Erase(_cameras, camera);
}
void CameraSystem::Add(CameraBrain& brain) {
    _brains.emplace_back(&brain);
}
void CameraSystem::Remove(CameraBrain& brain) {
    Erase(_brains, brain);
}

}  // namespace Engine
