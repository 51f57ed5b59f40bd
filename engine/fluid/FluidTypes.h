#pragma once
// Registers the fluid components, their settings records and enums with the content type registry.
// Call it after RegisterEngineTypes.
//
//   Engine::RegisterFluidTypes(Engine::TypeRegistry::Global());
namespace Engine {

class TypeRegistry;

/// Registers FluidSolver, FluidEmitter, FluidCollider with their records and enums.
void RegisterFluidTypes(TypeRegistry& registry);

}  // namespace Engine
