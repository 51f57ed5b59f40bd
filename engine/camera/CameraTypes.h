#pragma once
// Registers the virtual-camera components with the content type registry.
namespace Engine {

class TypeRegistry;

/// Registers VirtualCamera (priority, follow, lookAt, followOffset, damping, fieldOfView) and CameraBrain
/// (defaultBlend).
void RegisterCameraTypes(TypeRegistry& registry);

}  // namespace Engine
