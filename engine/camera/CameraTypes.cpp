/*
 * Hands one registry to the virtual camera and the brain, which add their own fields.
 */
#include "engine/camera/CameraTypes.h"

#include "engine/camera/CameraBrain.h"
#include "engine/camera/VirtualCamera.h"

namespace Engine {

void RegisterCameraTypes(TypeRegistry& registry) {
    VirtualCamera::RegisterType(registry);
    CameraBrain::RegisterType(registry);
}

}  // namespace Engine
