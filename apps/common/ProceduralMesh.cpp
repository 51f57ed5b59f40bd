/*
 * Turns a shape name and a size from content into a mesh on an object's renderer. RegisterType
 * exposes the fields to content, Awake reads them once and asks MeshOf for the mesh, and MeshOf
 * calls Make only when its cache has no entry. The cache is shared by all ProceduralMesh
 * components and keeps its meshes until the program ends. It has no lock, so calls to MeshOf must
 * not overlap on different threads.
 */
#include "apps/common/ProceduralMesh.h"

#include <map>
#include <tuple>

#include "engine/content/TypeRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/graphics/CharacterMeshes.h"
#include "engine/graphics/MeshFilter.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/graphics/Primitives.h"
#include "engine/graphics/SkinnedMeshRenderer.h"
#include "game/art/FigureMeshes.h"

namespace HoneyVac {

namespace {

using Brisklet::Game::FigureMeshes;
using Engine::CharacterMeshes;
using Engine::Primitives;

// Builds a new mesh on each call. For a Capsule of size (2, 3, 2) it passes radius 1 and height 3;
// the z value goes unused, and a Sphere ignores y as well.
Engine::Mesh Make(MeshShape shape, Engine::Vector3 size) {
    const float radius = size.x * 0.5f;
    switch (shape) {
        case MeshShape::Box:
            return Primitives::Box(size);
        case MeshShape::Sphere:
            return Primitives::Sphere(radius, 20, 12);
        case MeshShape::Capsule:
            return Primitives::Capsule(radius, size.y, 16, 6);
        case MeshShape::Cylinder:
            return Primitives::Cylinder(radius, size.y, 20);
        case MeshShape::Cone:
            return Primitives::Cone(radius, size.y, 20);
        case MeshShape::Plane:
            return Primitives::Plane(size.x, size.z);
        case MeshShape::Body:
            return CharacterMeshes::Body();
        case MeshShape::Bee:
            return FigureMeshes::Bee();
        case MeshShape::Coin:
            return FigureMeshes::Coin();
        case MeshShape::Vacuum:
            return FigureMeshes::Vacuum();
    }
    // Reached only by a value outside the enumerators. With no default label above, a compiler can
    // warn when a new MeshShape has no case.
    return Primitives::Box(size);
}

}  // namespace

void ProceduralMesh::RegisterType(Engine::TypeRegistry& registry) {
    // Content spells shapes with these strings, so a new MeshShape needs an entry here as well as
    // a case in Make.
    registry.Enum<MeshShape>("MeshShape", {{"Box", MeshShape::Box},
                                           {"Sphere", MeshShape::Sphere},
                                           {"Capsule", MeshShape::Capsule},
                                           {"Cylinder", MeshShape::Cylinder},
                                           {"Cone", MeshShape::Cone},
                                           {"Plane", MeshShape::Plane},
                                           {"Body", MeshShape::Body},
                                           {"Bee", MeshShape::Bee},
                                           {"Coin", MeshShape::Coin},
                                           {"Vacuum", MeshShape::Vacuum}});
    registry.Component<ProceduralMesh>("ProceduralMesh")
        .Inherit<Engine::Behaviour>()
        .Field("shape", &ProceduralMesh::shape)
        .Field("size", &ProceduralMesh::size)
        .Field("color", &ProceduralMesh::color)
        .Field("castShadows", &ProceduralMesh::castShadows);
}

// The key holds the whole size, even for shapes that ignore it: Bees of size (1, 1, 1) and (2, 2,
// 2) get two separate entries with the same figure.
std::shared_ptr<const Engine::Mesh> ProceduralMesh::MeshOf(MeshShape shape, Engine::Vector3 size) {
    static std::map<std::tuple<MeshShape, float, float, float>, std::shared_ptr<const Engine::Mesh>> cache;
    // A miss inserts an empty pointer, and the reference lets the next line fill that slot without
    // a second lookup. If Make throws, the slot stays empty and the next call tries again.
    std::shared_ptr<const Engine::Mesh>& mesh = cache[{shape, size.x, size.y, size.z}];
    if (!mesh) mesh = std::make_shared<const Engine::Mesh>(Make(shape, size));
    return mesh;
}

void ProceduralMesh::Awake() {
    Engine::GameObject& go = gameObject();
    Engine::MeshRenderer* renderer = go.GetComponent<Engine::MeshRenderer>();
    if (!renderer) renderer = go.AddComponent<Engine::MeshRenderer>();
    // A renderer added just above is a plain MeshRenderer, so this branch is taken only when the
    // object already had a skinned one.
    if (auto* skinned = dynamic_cast<Engine::SkinnedMeshRenderer*>(renderer)) {
        skinned->SetSharedMesh(MeshOf(shape, size));
    } else {
        Engine::MeshFilter* filter = go.GetComponent<Engine::MeshFilter>();
        if (!filter) filter = go.AddComponent<Engine::MeshFilter>();
        filter->SetSharedMesh(MeshOf(shape, size));
    }
    // Both branches end here because colour and shadow are set through the base renderer. Nothing
    // in this class applies the fields again, so changing them after Awake does not update the
    // renderer.
    renderer->SetColor(color);
    renderer->SetCastShadows(castShadows);
}

}  // namespace HoneyVac
