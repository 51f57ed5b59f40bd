/*
 * Gives a triangle-mesh collider its Bullet shape and its world triangles, both from the shared
 * Mesh and both only after HasTriangles has checked it.
 */
#include "engine/physics/MeshCollider.h"

#include <btBulletCollisionCommon.h>

#include "engine/content/TypeRegistry.h"
#include "engine/core/Transform.h"
#include "engine/graphics/Mesh.h"
#include "engine/physics/BulletConvert.h"

namespace Engine {
namespace {

// A triangle-mesh shape that owns its triangles (they must outlive the shape's tree).
struct TriangleStore {
    std::unique_ptr<btTriangleMesh> triangles = std::make_unique<btTriangleMesh>();
};
// Base order matters: TriangleStore comes first, so the triangles exist before Bullet builds its
// tree over them and are destroyed after it. A plain member would be constructed too late.
struct OwningMeshShape final : TriangleStore, btBvhTriangleMeshShape {
    explicit OwningMeshShape(std::unique_ptr<btTriangleMesh> filled)
        : TriangleStore{std::move(filled)}, btBvhTriangleMeshShape(triangles.get(), true) {}
};

// At least one triangle, and every index names a vertex.
bool HasTriangles(const std::shared_ptr<const Mesh>& mesh) {
    if (!mesh || mesh->TriangleCount() == 0) return false;
    // Both users index positions without a check of their own, so one bad index rejects the whole
    // mesh.
    for (uint32_t index : mesh->indices)
        if (index >= mesh->positions.size()) return false;
    return true;
}

}  // namespace

// A null mesh is accepted here; MakeShape then warns and returns no shape.
void MeshCollider::SetMesh(std::shared_ptr<const Mesh> mesh) {
    _mesh = std::move(mesh);
    MarkShapeChanged();
}

std::unique_ptr<btCollisionShape> MeshCollider::MakeShape(Vector3 scale) const {
    if (!HasTriangles(_mesh)) {
        WarnInvalid("mesh is missing, has no triangles or has an index past its vertices");
        return nullptr;
    }
    auto triangles = std::make_unique<btTriangleMesh>();
    // Scale is baked into the vertices; the centre is not part of the shape.
    auto corner = [&](uint32_t index) { return ToBullet(Vector3::Scale(_mesh->positions[index], scale)); };
    // An incomplete last triangle is dropped: 7 indices give two triangles.
    for (size_t i = 0; i + 2 < _mesh->indices.size(); i += 3)
        triangles->addTriangle(corner(_mesh->indices[i]), corner(_mesh->indices[i + 1]),
                               corner(_mesh->indices[i + 2]));
    return std::make_unique<OwningMeshShape>(std::move(triangles));
}

bool MeshCollider::AppendTriangles(std::vector<Vector3>& out) const {
    if (!HasTriangles(_mesh)) return false;
    size_t count = static_cast<size_t>(_mesh->TriangleCount()) * 3;
    // Unlike in MakeShape, the centre is added here, before the transform applies scale, rotation
    // and position.
    for (size_t i = 0; i < count; ++i)
        out.push_back(transform().TransformPoint(_mesh->positions[_mesh->indices[i]] + center()));
    return true;
}

void MeshCollider::RegisterType(TypeRegistry& registry) {
    registry.Component<MeshCollider>("MeshCollider").Inherit<Collider>();
}

}  // namespace Engine
