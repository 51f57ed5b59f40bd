#pragma once
// Registers the virtual-camera components with the content type registry.
//
//   Engine::RegisterCameraTypes(Engine::TypeRegistry::Global());
namespace Engine {

class TypeRegistry;

/// Registers VirtualCamera, CameraBrain.
void RegisterCameraTypes(TypeRegistry& registry);

}  // namespace Engine
