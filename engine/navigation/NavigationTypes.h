#pragma once
// Registers the navigation components and their build settings record with the content type registry.
//
//   Engine::RegisterNavigationTypes(Engine::TypeRegistry::Global());
namespace Engine {

class TypeRegistry;

/// Registers NavMeshSurface, NavMeshModifierVolume, NavMeshAgent.
void RegisterNavigationTypes(TypeRegistry& registry);

}  // namespace Engine
