#pragma once
// A view the camera brain may show: it follows a target at an offset, looks at another, and
// competes with the other enabled virtual cameras by priority. The brain on the real camera shows
// the enabled virtual camera with the highest priority (the latest enabled among equals) and
// blends to it when that changes.
//
//   auto* vcam = go->AddComponent<Engine::VirtualCamera>();
//   vcam->follow = &player->transform();
//   vcam->followOffset = {0, 8, -6};
//   vcam->lookAt = &player->transform();
//   vcam->priority = 1;           // takes over from a camera of priority 0
//
// Every frame, after tweens and before LateUpdate, the camera system moves each enabled virtual
// camera's own transform to its pose (follow position plus offset, damped; turned to look at
// lookAt), then lets every brain choose and blend.
#include <cstdint>

#include "engine/camera/CameraPose.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace Engine {

class TypeRegistry;

class VirtualCamera final : public Behaviour {
public:
    /// Registers the component with the type registry.
    static void RegisterType(TypeRegistry& registry);

    int priority = 10;      ///< the enabled camera with the highest priority is shown
    Ref<Transform> follow;  ///< the camera stands at this transform's position plus followOffset; none: stays
    Ref<Transform> lookAt;  ///< the camera turns to look at this transform; none: keeps its rotation
    Vector3 followOffset;   ///< world-space offset from follow
    float damping = 0.0f;   ///< seconds to close about two thirds of the gap to the followed point; 0: exact
    float fieldOfView = 60.0f;  ///< vertical field of view in degrees

    /// The pose this camera proposes, as of the last camera update.
    CameraPose State() const;
    /// Whether a camera brain shows this camera (or blends towards it).
    bool IsLive() const;
    /// Moves the camera's transform to its pose for a frame of deltaTime seconds (the camera system calls
    /// it).
    void UpdateState(float deltaTime);
    /// Grows each time a camera is enabled; among equal priorities the highest wins.
    uint64_t activationOrder() const { return _activationOrder; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    uint64_t _activationOrder = 0;
    bool _placed = false;  // the first update after enabling does not damp
};

}  // namespace Engine
