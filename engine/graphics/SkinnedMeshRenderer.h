#pragma once
// A renderer that owns a reference to its mesh and draws it with blend-shape weights.
// Weights are on the 0..100 scale where 100 applies a shape fully; values above 100
// exaggerate it and are kept as given.
//
//   auto* body = go->AddComponent<Engine::SkinnedMeshRenderer>();
//   body->SetSharedMesh(bodyMesh);
//   body->SetBlendShapeWeight(1, 60.0f);   // fatter
#include "engine/graphics/MeshRenderer.h"

namespace Engine {

class TypeRegistry;

class SkinnedMeshRenderer : public MeshRenderer {
public:
    /// Registers the component with the type registry.
    static void RegisterType(TypeRegistry& registry);

    /// The mesh with its blend shapes; may be null.
    const std::shared_ptr<const Mesh>& sharedMesh() const { return _mesh; }
    /// Sets the mesh; weights of shapes the mesh has are kept, the rest dropped.
    void SetSharedMesh(std::shared_ptr<const Mesh> mesh);
    /// Weight of blend shape index (0 when never set or out of range).
    float GetBlendShapeWeight(int index) const;
    /// Sets the weight of blend shape index. A negative index, or one past the mesh's shapes, warns
    /// naming the object; without a mesh any index is kept (headless objects made in code).
    void SetBlendShapeWeight(int index, float weight);
    /// Number of shapes of the mesh (0 without one).
    int blendShapeCount() const;

    const Mesh* DrawnMesh() const override { return _mesh.get(); }
    std::span<const float> BlendShapeWeights() const override { return _weights; }

private:
    std::shared_ptr<const Mesh> _mesh;
    std::vector<float> _weights;
};

}  // namespace Engine
