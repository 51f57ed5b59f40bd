#include "engine/graphics/SkinnedMeshRenderer.h"

namespace Engine {

void SkinnedMeshRenderer::SetSharedMesh(std::shared_ptr<const Mesh> mesh) {
    _mesh = std::move(mesh);
    _weights.assign(_mesh ? static_cast<std::size_t>(_mesh->BlendShapeCount()) : 0, 0.0f);
}

float SkinnedMeshRenderer::GetBlendShapeWeight(int index) const {
    return index >= 0 && index < static_cast<int>(_weights.size()) ? _weights[index] : 0.0f;
}

void SkinnedMeshRenderer::SetBlendShapeWeight(int index, float weight) {
    if (index >= 0 && index < static_cast<int>(_weights.size())) _weights[index] = weight;
}

}  // namespace Engine
