/*
 * Builds a sphere's collision shape, and gives navigation the box around it instead of a round
 * mesh.
 */
#include "engine/physics/SphereCollider.h"

#include <btBulletCollisionCommon.h>

#include <algorithm>

#include "engine/content/TypeRegistry.h"
#include "engine/physics/ShapeTriangles.h"

namespace Engine {

void SphereCollider::SetRadius(float radius) {
    _radius = radius;
    MarkShapeChanged();
}

std::unique_ptr<btCollisionShape> SphereCollider::MakeShape(Vector3 scale) const {
    if (_radius <= 0.0f) {
        WarnInvalid("sphere radius must be positive");
        return nullptr;
    }
    // A Bullet sphere has one radius, so the largest axis wins: radius 0.5 at scale (1, 3, 2)
    // gives 1.5.
    return std::make_unique<btSphereShape>(_radius * std::max({scale.x, scale.y, scale.z}));
}

bool SphereCollider::AppendTriangles(std::vector<Vector3>& out) const {
    if (_radius <= 0.0f) return false;
    // The box is as wide as the diameter: radius 0.5 gives a side of 1.
    AppendBoxTriangles(transform(), center(), Vector3::One() * (2.0f * _radius), out);
    return true;
}

void SphereCollider::RegisterType(TypeRegistry& registry) {
    registry.Component<SphereCollider>("SphereCollider")
        .Inherit<Collider>()
        .Field("radius", &SphereCollider::_radius);
}

}  // namespace Engine
