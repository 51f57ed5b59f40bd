#pragma once
// Registers the engine types that the engine's own layers leave out of content: the graphics
// components (MeshRenderer, MeshFilter, Light and the ProceduralMesh that fills them) and the fluid
// components (FluidSolver, FluidEmitter, FluidCollider with their settings records and enums).
//
//   HoneyVac::RegisterRenderContentTypes(Engine::TypeRegistry::Global());
namespace Engine {
class TypeRegistry;
}

namespace HoneyVac {

/// Registers the graphics and fluid content types.
void RegisterRenderContentTypes(Engine::TypeRegistry& registry);

}  // namespace HoneyVac
