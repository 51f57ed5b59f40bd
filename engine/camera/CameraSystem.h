#pragma once
// The runtime service behind the virtual cameras: it knows every enabled virtual camera and camera
// brain, and each frame (after tweens, before LateUpdate) updates the cameras' poses, then lets
// every brain pick and blend.
//
//   Engine::VirtualCamera* shown = Engine::CameraSystem::Get().Highest();
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/RuntimeService.h"

namespace Engine {

class CameraBrain;
class VirtualCamera;

class CameraSystem final : public RuntimeService {
public:
    /// The running runtime's camera system, made on first use; throws std::logic_error without a runtime.
    static CameraSystem& Get();

    /// After the tween manager, so cameras see this frame's tweened targets.
    int Order() const override { return 500; }
    void AfterRoutines() override;

    /// The enabled virtual camera with the highest priority (the latest enabled among equals), or nullptr.
    VirtualCamera* Highest() const;
    /// Whether some enabled brain shows camera.
    bool IsLive(const VirtualCamera& camera) const;

    /// Called by virtual cameras and brains when they are enabled and disabled.
    void Add(VirtualCamera& camera);
    void Remove(VirtualCamera& camera);
    void Add(CameraBrain& brain);
    void Remove(CameraBrain& brain);

private:
    std::vector<Ref<VirtualCamera>> _cameras;
    std::vector<Ref<CameraBrain>> _brains;
};

}  // namespace Engine
