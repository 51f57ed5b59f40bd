#pragma once
// Holds the mesh a MeshRenderer on the same scene object draws.
//
//   go->AddComponent<Engine::MeshFilter>()->SetSharedMesh(std::make_shared<Engine::Mesh>(Primitives::Box()));
#include <memory>

#include "engine/core/Component.h"
#include "engine/graphics/Mesh.h"

namespace Engine {

class TypeRegistry;

class MeshFilter : public Component {
public:
    /// Registers the component with the type registry.
    static void RegisterType(TypeRegistry& registry);

    /// The mesh, shared with every filter that uses it; may be null.
    const std::shared_ptr<const Mesh>& sharedMesh() const { return _mesh; }
    void SetSharedMesh(std::shared_ptr<const Mesh> mesh) { _mesh = std::move(mesh); }

private:
    std::shared_ptr<const Mesh> _mesh;
};

}  // namespace Engine
