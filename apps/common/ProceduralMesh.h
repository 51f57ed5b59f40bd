#pragma once
// Gives its object a procedural mesh (the engine's primitives and character body, or one of the game's
// figures from game/art) and a lit colour, so that templates can show
// figures without mesh files. When it wakes it hands the mesh to the object's renderer: a
// SkinnedMeshRenderer takes it directly (blend shapes and all), a plain MeshRenderer through a
// MeshFilter; an object with neither gets a MeshRenderer. Meshes of equal shape and size are shared.
//
//   { "type": "ProceduralMesh", "shape": "Box", "size": [20, 1, 20], "color": "#6fbf4a" }
//   { "type": "SkinnedMeshRenderer" }, { "type": "ProceduralMesh", "shape": "Body", "color": "#f2c48d" }
#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/graphics/Mesh.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"

namespace Engine {
class TypeRegistry;
}

namespace HoneyVac {

/// The figures a ProceduralMesh can make.
enum class MeshShape { Box, Sphere, Capsule, Cylinder, Cone, Plane, Body, Bee, Coin, Vacuum };

class ProceduralMesh : public Engine::Behaviour {
public:
    MeshShape shape = MeshShape::Box;  ///< which figure
    Engine::Vector3 size =
        Engine::Vector3::One();  ///< box edges; x is the diameter and y the height of round
                                 ///< shapes; x and z span a plane; the game's figures ignore it
    Engine::Color color = Engine::Color::White();  ///< the renderer's material colour
    bool castShadows = false;                      ///< lay a blob shadow under the object

    /// Registers the component and its MeshShape enum.
    static void RegisterType(Engine::TypeRegistry& registry);
    /// The shared mesh of a shape and size (made on first use).
    static std::shared_ptr<const Engine::Mesh> MeshOf(MeshShape shape, Engine::Vector3 size);

protected:
    void Awake() override;
};

}  // namespace HoneyVac
