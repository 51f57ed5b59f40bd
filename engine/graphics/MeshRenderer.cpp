/*
 * Finds the mesh through the object's filter on every call, so a mesh swapped there is picked up
 * without telling the renderer.
 */
#include "engine/graphics/MeshRenderer.h"

#include "engine/content/TypeRegistry.h"
#include "engine/graphics/MeshFilter.h"

namespace Engine {

const Mesh* MeshRenderer::DrawnMesh() const {
    const MeshFilter* filter = GetComponent<MeshFilter>();
    return filter != nullptr ? filter->sharedMesh().get() : nullptr;
}

void MeshRenderer::RegisterType(TypeRegistry& registry) {
    registry.Component<MeshRenderer>("MeshRenderer").Inherit<Behaviour>();
}

}  // namespace Engine
