/*
 * Keeps a weight list beside the mesh it draws. Setting a mesh fits the list to its shape count,
 * while setting a weight checks the index against that count.
 */
#include "engine/graphics/SkinnedMeshRenderer.h"

#include <string>

#include "engine/content/TypeRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace Engine {

void SkinnedMeshRenderer::SetSharedMesh(std::shared_ptr<const Mesh> mesh) {
    _mesh = std::move(mesh);
    // Weights set before the mesh arrives survive if their index fits, new entries start at 0, and
    // a null mesh clears them all.
    _weights.resize(_mesh ? static_cast<std::size_t>(_mesh->BlendShapeCount()) : 0, 0.0f);
}

int SkinnedMeshRenderer::blendShapeCount() const {
    return _mesh ? _mesh->BlendShapeCount() : 0;
}

float SkinnedMeshRenderer::GetBlendShapeWeight(int index) const {
    return index >= 0 && index < static_cast<int>(_weights.size()) ? _weights[index] : 0.0f;
}

void SkinnedMeshRenderer::SetBlendShapeWeight(int index, float weight) {
    if (index < 0 || (_mesh && index >= blendShapeCount())) {
        Log::Warning("SkinnedMeshRenderer on '" + gameObject().name() + "': blend shape " +
                     std::to_string(index) + " is out of range (the mesh has " +
                     std::to_string(blendShapeCount()) + ")");
        return;
    }
    // Only reached without a mesh: setting index 3 on an empty list makes four entries, the first
    // three 0.
    if (index >= static_cast<int>(_weights.size()))
        _weights.resize(static_cast<std::size_t>(index) + 1, 0.0f);
    _weights[index] = weight;
}

void SkinnedMeshRenderer::RegisterType(TypeRegistry& registry) {
    registry.Component<SkinnedMeshRenderer>("SkinnedMeshRenderer");
}

}  // namespace Engine
