/*
 * Measures, in a shape's own unrotated space, how far a point lies from the surface and which way
 * is outward, and gives the half size of an enclosing box. Scale is applied to the shape's
 * dimensions rather than to the point, so points and distances are in scaled units.
 */
#include "engine/fluid/ColliderShape.h"

#include <algorithm>
#include <cmath>

namespace Engine::Fluid {

namespace {
// Large but finite, so multiplying by a zero rotation element gives 0 where infinity would give
// NaN.
constexpr float kHuge = 1e30f;

Vector3 Abs(Vector3 v) {
    return {std::fabs(v.x), std::fabs(v.y), std::fabs(v.z)};
}

SurfacePoint AroundPoint(Vector3 offset, float radius) {
    float length = offset.Magnitude();
    // At the centre no direction is better than another, so up is chosen and the division by zero
    // avoided.
    Vector3 normal = length > 1e-7f ? offset / length : Vector3::Up();
    return {length - radius, normal};
}

}  // namespace

ColliderShape ColliderShape::Sphere(float radius) {
    ColliderShape shape;
    shape.type = ColliderShapeType::Sphere;
    shape.radius = radius;
    return shape;
}

ColliderShape ColliderShape::Box(Vector3 halfExtents) {
    ColliderShape shape;
    shape.type = ColliderShapeType::Box;
    shape.halfExtents = halfExtents;
    return shape;
}

ColliderShape ColliderShape::Capsule(float radius, float halfHeight) {
    ColliderShape shape;
    shape.type = ColliderShapeType::Capsule;
    shape.radius = radius;
    shape.halfHeight = halfHeight;
    return shape;
}

ColliderShape ColliderShape::Plane() {
    ColliderShape shape;
    shape.type = ColliderShapeType::Plane;
    return shape;
}

SurfacePoint ColliderShape::Surface(Vector3 p, Vector3 scale) const {
    // The shapes are symmetric about their origin planes or ignore scale, so a mirroring negative
    // scale can be treated as positive.
    Vector3 s = Abs(scale);
    switch (type) {
        case ColliderShapeType::Sphere:
            return AroundPoint(p, radius * std::max({s.x, s.y, s.z}));
        case ColliderShapeType::Box:
            return BoxSurface(p, Vector3::Scale(halfExtents, s));
        case ColliderShapeType::Capsule: {
            float core = halfHeight * s.y;
            // Subtracts the nearest point of the core segment, leaving a sphere test. With radius
            // 0.5 and core 1, the point (0, 2, 0) leaves an offset of 1 and a distance of 0.5.
            return AroundPoint({p.x, p.y - std::clamp(p.y, -core, core), p.z}, radius * std::max(s.x, s.z));
        }
        case ColliderShapeType::Plane:
            return {p.y, Vector3::Up()};
    }
    return {};
}

Vector3 ColliderShape::LocalBounds(Vector3 scale) const {
    Vector3 s = Abs(scale);
    switch (type) {
        case ColliderShapeType::Sphere: {
            float r = radius * std::max({s.x, s.y, s.z});
            return {r, r, r};
        }
        case ColliderShapeType::Box:
            return Vector3::Scale(halfExtents, s);
        case ColliderShapeType::Capsule: {
            float r = radius * std::max(s.x, s.z);
            return {r, halfHeight * s.y + r, r};
        }
        case ColliderShapeType::Plane:
            break;
    }
    return {kHuge, kHuge, kHuge};
}

}  // namespace Engine::Fluid
