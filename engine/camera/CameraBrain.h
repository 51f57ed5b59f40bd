#pragma once
// Sits on the real camera and shows the virtual cameras: each frame it picks the enabled virtual
// camera with the highest priority (the latest enabled among equals), blends from the view it
// showed to the new camera over defaultBlend seconds of game time (eased in and out) when that
// changes, and writes the result into its object's transform and its Camera's field of view. The
// first camera it ever shows is cut to at once. A shake jolts the written position along the
// view's right and up axes for a while (game time), fading out; blends and ShownPose() never see
// it, and once it is over the camera is exactly where the view puts it. Headless runs keep all of
// this; only drawing is missing.
//
//   auto* brain = cameraObject->AddComponent<Engine::CameraBrain>();   // adds a Camera if there is none
//   brain->defaultBlend = 1.0f;
//   if (brain->ActiveVirtualCamera() == playCamera) ...
//   brain->Shake({.amplitude = 0.25f, .duration = 0.3f});              // a short jolt
#include "engine/camera/CameraPose.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace Engine {

class TypeRegistry;

class CameraBrain final : public Behaviour {
public:
    /// Registers the component with the type registry.
    static void RegisterType(TypeRegistry& registry);

    /// How a shake moves the camera.
    struct ShakeSettings {
        float amplitude = 0.2f;   ///< largest offset in world units, at the start; it fades to 0
        float duration = 0.3f;    ///< seconds of game time
        float frequency = 18.0f;  ///< oscillations per second
    };

    float defaultBlend = 2.0f;  ///< seconds a change of live camera blends over; 0 cuts

    /// Starts a shake, replacing one under way; a duration or amplitude of 0 or less stops shaking.
    void Shake(const ShakeSettings& settings);
    /// Whether a shake is under way.
    bool IsShaking() const;
    /// The offset the shake adds to the written position this frame (zero when not shaking).
    Vector3 ShakeOffset() const { return _shakeOffset; }

    /// The live virtual camera: the one shown or blended towards, or nullptr before any was shown.
    VirtualCamera* ActiveVirtualCamera() const { return _active.get(); }
    /// Whether a blend to the live camera is under way.
    bool IsBlending() const { return _blending; }
    /// How far the current blend has got, 0..1 (1 when not blending).
    float BlendProgress() const;
    /// The pose written into the real camera last frame.
    const CameraPose& ShownPose() const { return _shown; }
    /// Picks, blends and writes for a frame of deltaTime seconds (the camera system calls it).
    void UpdateBrain(float deltaTime);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void Show(const CameraPose& pose);
    void AdvanceShake(float deltaTime, const Quaternion& view);

    Ref<VirtualCamera> _active;
    CameraPose _from;
    CameraPose _shown;
    float _blendElapsed = 0.0f;
    bool _blending = false;
    bool _hasShown = false;
    ShakeSettings _shake{.amplitude = 0.0f, .duration = 0.0f};
    float _shakeElapsed = 0.0f;
    Vector3 _shakeOffset;
};

}  // namespace Engine
