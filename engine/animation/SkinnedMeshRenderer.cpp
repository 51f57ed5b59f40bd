/*
 * Holds blend-shape weights in a list that grows as they are set; reads beyond it give 0.
 */
#include "engine/animation/SkinnedMeshRenderer.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/graphics/Mesh.h"

namespace Engine {

int SkinnedMeshRenderer::blendShapeCount() const {
    return sharedMesh ? sharedMesh->BlendShapeCount() : 0;
}

float SkinnedMeshRenderer::GetBlendShapeWeight(int index) const {
    return index >= 0 && index < static_cast<int>(_weights.size()) ? _weights[index] : 0.0f;
}

void SkinnedMeshRenderer::SetBlendShapeWeight(int index, float weight) {
    // The upper bound is checked only with a mesh, since a count of 0 would otherwise refuse every
    // index.
    if (index < 0 || (sharedMesh && index >= blendShapeCount())) {
        Log::Warning("SkinnedMeshRenderer on '" + gameObject().name() + "': blend shape " +
                     std::to_string(index) + " is out of range (the mesh has " +
                     std::to_string(blendShapeCount()) + ")");
        return;
    }
    // Setting index 3 first makes four entries, the first three 0.
    if (index >= static_cast<int>(_weights.size())) _weights.resize(index + 1, 0.0f);
    _weights[index] = weight;
}

}  // namespace Engine
