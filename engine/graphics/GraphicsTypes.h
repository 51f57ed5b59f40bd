#pragma once
// Registers the graphics components with the content type registry. Call it after RegisterEngineTypes.
//
//   Engine::RegisterGraphicsTypes(Engine::TypeRegistry::Global());
namespace Engine {

class TypeRegistry;

/// Registers MeshFilter, MeshRenderer, SkinnedMeshRenderer, Light.
void RegisterGraphicsTypes(TypeRegistry& registry);

}  // namespace Engine
