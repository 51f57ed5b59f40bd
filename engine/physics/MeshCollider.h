#pragma once
// A static triangle-mesh collider for level ground. It never moves with a dynamic
// body: on an object with a non-kinematic Rigidbody it is treated as kinematic.
//
//   auto* ground = level->AddComponent<Engine::MeshCollider>();
//   ground->SetMesh(std::make_shared<Engine::Mesh>(Engine::Primitives::Plane(40, 40)));
#include <memory>

#include "engine/physics/Collider.h"

namespace Engine {

class TypeRegistry;
class Mesh;

class MeshCollider final : public Collider {
public:
    /// Registers the component with the type registry.
    static void RegisterType(TypeRegistry& registry);

    /// The triangles, in the object's local space; shared, never edited by the collider.
    const std::shared_ptr<const Mesh>& mesh() const { return _mesh; }
    void SetMesh(std::shared_ptr<const Mesh> mesh);

    bool AppendTriangles(std::vector<Vector3>& out) const override;

protected:
    std::unique_ptr<btCollisionShape> MakeShape(Vector3 scale) const override;

private:
    std::shared_ptr<const Mesh> _mesh;
};

}  // namespace Engine
