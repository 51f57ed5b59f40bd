/*
 * Shows the winning virtual camera through the real one. UpdateBrain restarts the blend when the
 * winner differs from _active, mixes from _from towards the new pose, lets AdvanceShake renew the
 * offset and ends in Show, which keeps the unshaken pose as the start of a later blend.
 */
#include "engine/camera/CameraBrain.h"

#include <cmath>

#include "engine/camera/CameraSystem.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/content/TypeRegistry.h"
#include "engine/core/Transform.h"
#include "engine/graphics/Camera.h"
#include "engine/math/Scalar.h"

namespace Engine {

namespace {

// Frame times summed in float fall a hair short of a blend's or a shake's time; that counts as done.
constexpr float kDoneTolerance = 1e-5f;

}  // namespace

float CameraBrain::BlendProgress() const {
    if (!_blending) return 1.0f;
    float t = _blendElapsed / defaultBlend;
    return t >= 1.0f - kDoneTolerance ? 1.0f : Scalar::Clamp01(t);
}

void CameraBrain::Shake(const ShakeSettings& settings) {
    _shake = settings;
    _shakeElapsed = 0.0f;
    // Zero duration makes IsShaking fail at once, because 0 < 0 is false; the last offset stays
    // until AdvanceShake clears it.
    if (settings.amplitude <= 0.0f || settings.duration <= 0.0f) _shake.duration = 0.0f;
}

bool CameraBrain::IsShaking() const {
    return _shakeElapsed < _shake.duration * (1.0f - kDoneTolerance);
}

void CameraBrain::AdvanceShake(float deltaTime, const Quaternion& view) {
    _shakeOffset = Vector3::Zero();
    if (!IsShaking()) return;
    _shakeElapsed += deltaTime;
    // The step may have passed the end, where fade turns negative and its square would make the
    // offset grow again.
    if (!IsShaking()) return;
    // Two sines at unrelated rates per axis: an irregular jolt, the same in every run.
    constexpr float TwoPi = 2.0f * Scalar::PI;
    const float phase = TwoPi * _shake.frequency * _shakeElapsed;
    // Squaring the fade shrinks the jolt quickly: halfway through, 0.5 leaves a quarter of the
    // amplitude.
    const float fade = 1.0f - _shakeElapsed / _shake.duration;
    const float size = _shake.amplitude * fade * fade;
    const float right = 0.7f * std::sin(phase) + 0.3f * std::sin(2.3f * phase + 1.1f);
    const float up = 0.7f * std::sin(1.3f * phase + 0.5f) + 0.3f * std::sin(3.1f * phase + 2.0f);
    _shakeOffset = (view * Vector3::Right() * right + view * Vector3::Up() * up) * size;
}

void CameraBrain::UpdateBrain(float deltaTime) {
    VirtualCamera* best = CameraSystem::Get().Highest();
    if (best != _active.get()) {
        _blending = _hasShown && best && defaultBlend > 0.0f;
        // During a blend _shown is the mixed pose, so a change of camera midway carries on from
        // there without a jump.
        _from = _shown;
        _blendElapsed = 0.0f;
        _active = best;
    }
    // Without a camera the transform stays put and the shake's clock stands still; _hasShown
    // remains set, so a later camera can blend from the last view.
    if (!best) return;
    CameraPose pose = best->State();
    if (_blending) {
        _blendElapsed += deltaTime;
        float t = BlendProgress();
        if (t >= 1.0f) _blending = false;
        // Smoothstep easing: t = 0.25 gives 0.0625 * 2.5, about 0.16, while 0.5 stays 0.5.
        pose = CameraPose::Blend(_from, pose, t * t * (3.0f - 2.0f * t));
    }
    AdvanceShake(deltaTime, pose.rotation);
    Show(pose);
}

void CameraBrain::Show(const CameraPose& pose) {
    _shown = pose;
    _hasShown = true;
    transform().SetPositionAndRotation(pose.position + _shakeOffset, pose.rotation);
    if (Camera* camera = GetComponent<Camera>()) camera->SetFieldOfView(pose.fieldOfView);
}

void CameraBrain::Awake() {
    if (!GetComponent<Camera>()) gameObject().AddComponent<Camera>();
}

void CameraBrain::OnEnable() {
    CameraSystem::Get().Add(*this);
}

void CameraBrain::OnDisable() {
    CameraSystem::Get().Remove(*this);
}

void CameraBrain::RegisterType(TypeRegistry& registry) {
    registry.Component<CameraBrain>("CameraBrain").Field("defaultBlend", &CameraBrain::defaultBlend);
}

}  // namespace Engine
