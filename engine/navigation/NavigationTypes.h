#pragma once
// Registers the navigation components with the content type registry.
namespace Engine {

class TypeRegistry;

/// Registers NavMeshBuildSettings, NavMeshSurface (settings, defaultArea), NavMeshModifierVolume (center,
/// size, area) and NavMeshAgent (speed, angularSpeed, acceleration, stoppingDistance, radius, height,
/// areaMask).
void RegisterNavigationTypes(TypeRegistry& registry);

}  // namespace Engine
