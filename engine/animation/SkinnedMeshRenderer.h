#pragma once
// A mesh drawn with blend-shape weights (the character that grows fatter).
// Weights are on the 0..100 scale where 100 applies a shape fully; values above
// 100 exaggerate it and are kept as given. The renderer draws sharedMesh with them.
//
//   renderer->sharedMesh = std::make_shared<Engine::Mesh>(Engine::CharacterMeshes::Body());
//   renderer->SetBlendShapeWeight(0, 150.0f);
#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"

namespace Engine {

class Mesh;

class SkinnedMeshRenderer final : public Behaviour {
public:
    /// The mesh and its blend shapes; shared, never edited by the renderer.
    std::shared_ptr<const Mesh> sharedMesh;

    /// Weight of shape index, 0 when never set.
    float GetBlendShapeWeight(int index) const;
    /// Sets the weight of shape index; a negative index, or one past the mesh's shapes, warns naming the
    /// object. Without a mesh (headless runs) any index is kept.
    void SetBlendShapeWeight(int index, float weight);
    /// Number of shapes of sharedMesh (0 without a mesh).
    int blendShapeCount() const;
    /// Weights by shape index, for drawing (may be shorter than the shape count).
    const std::vector<float>& weights() const { return _weights; }

private:
    std::vector<float> _weights;
};

}  // namespace Engine
