/*
 * Binds names used in content to members of the two camera components, so assets can set them.
 */
#include "engine/camera/CameraTypes.h"

#include "engine/camera/CameraBrain.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/content/TypeRegistry.h"

namespace Engine {

void RegisterCameraTypes(TypeRegistry& registry) {
    // These strings are the names content uses, so they must stay in step with existing assets
    // when a member is renamed.
    registry.Component<VirtualCamera>("VirtualCamera")
        .Field("priority", &VirtualCamera::priority)
        .Field("follow", &VirtualCamera::follow)
        .Field("lookAt", &VirtualCamera::lookAt)
        .Field("followOffset", &VirtualCamera::followOffset)
        .Field("damping", &VirtualCamera::damping)
        .Field("fieldOfView", &VirtualCamera::fieldOfView);
    registry.Component<CameraBrain>("CameraBrain").Field("defaultBlend", &CameraBrain::defaultBlend);
}

}  // namespace Engine
