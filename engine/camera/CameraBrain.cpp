#include "engine/camera/CameraBrain.h"

#include "engine/camera/CameraSystem.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/Transform.h"
#include "engine/graphics/Camera.h"
#include "engine/math/Mathf.h"

namespace Engine {

float CameraBrain::BlendProgress() const {
    if (!_blending) return 1.0f;
    // Frame times summed in float fall a hair short of the blend time; that counts as done.
    constexpr float kDoneTolerance = 1e-5f;
    float t = _blendElapsed / defaultBlend;
    return t >= 1.0f - kDoneTolerance ? 1.0f : Mathf::Clamp01(t);
}

void CameraBrain::UpdateBrain(float deltaTime) {
    VirtualCamera* best = CameraSystem::Get().Highest();
    if (best != _active.get()) {
        _blending = _hasShown && best && defaultBlend > 0.0f;
        _from = _shown;
        _blendElapsed = 0.0f;
        _active = best;
    }
    if (!best) return;
    CameraPose target = best->State();
    if (_blending) {
        _blendElapsed += deltaTime;
        float t = BlendProgress();
        if (t >= 1.0f) _blending = false;
        Show(CameraPose::Blend(_from, target, t * t * (3.0f - 2.0f * t)));
    } else {
        Show(target);
    }
}

void CameraBrain::Show(const CameraPose& pose) {
    _shown = pose;
    _hasShown = true;
    transform().SetPositionAndRotation(pose.position, pose.rotation);
    if (Camera* camera = GetComponent<Camera>()) camera->SetFieldOfView(pose.fieldOfView);
}

void CameraBrain::Awake() {
    if (!GetComponent<Camera>()) gameObject().AddComponent<Camera>();
}

void CameraBrain::OnEnable() { CameraSystem::Get().Add(*this); }

void CameraBrain::OnDisable() { CameraSystem::Get().Remove(*this); }

}  // namespace Engine
