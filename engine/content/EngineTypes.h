#pragma once
// Registers the engine core's own types with the type registry: the scene
// object (SetActive for event lists), the transform and the engine enums.
// The app calls it once at start-up, next to the other layers' Register...Types().
namespace Engine {

class TypeRegistry;

/// Registers GameObject, Transform, LoadSceneMode and RuntimePlatform.
void RegisterEngineTypes(TypeRegistry& registry);

}  // namespace Engine
