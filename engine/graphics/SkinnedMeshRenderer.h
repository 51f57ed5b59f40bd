#pragma once
// A renderer that owns a reference to its mesh and draws it with blend-shape weights.
//
//   auto* body = go->AddComponent<Engine::SkinnedMeshRenderer>();
//   body->SetSharedMesh(bodyMesh);
//   body->SetBlendShapeWeight(1, 60.0f);   // fatter; the scale is 0..100, more keeps going
#include "engine/graphics/MeshRenderer.h"

namespace Engine {

class SkinnedMeshRenderer : public MeshRenderer {
public:
    /// The mesh with its blend shapes; may be null.
    const std::shared_ptr<const Mesh>& sharedMesh() const { return _mesh; }
    /// Sets the mesh and resets every weight to 0.
    void SetSharedMesh(std::shared_ptr<const Mesh> mesh);
    /// Weight of blend shape index (0 when the index is out of range).
    float GetBlendShapeWeight(int index) const;
    /// Sets the weight of blend shape index; indices outside the mesh's shapes are ignored.
    void SetBlendShapeWeight(int index, float weight);

    const Mesh* DrawnMesh() const override { return _mesh.get(); }
    std::span<const float> BlendShapeWeights() const override { return _weights; }

private:
    std::shared_ptr<const Mesh> _mesh;
    std::vector<float> _weights;
};

}  // namespace Engine
