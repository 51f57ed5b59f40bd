#pragma once
// Collider shapes of the fluid and their signed distance in the shape's own space.
//
//   auto ground = Engine::Fluid::ColliderShape::Plane();
//   auto probe = Engine::Fluid::ColliderShape::Sphere(0.5f);
//   Engine::Fluid::SurfacePoint s = probe.Surface({0.0f, 1.0f, 0.0f}, Engine::Vector3::One());
#include <algorithm>
#include <cmath>

#include "engine/math/Vector3.h"

namespace Engine::Fluid {

enum class ColliderShapeType { Sphere, Box, Capsule, Plane };

/// Signed distance from the surface (negative inside) and the outward normal there.
struct SurfacePoint {
    float distance = 0.0f;
    Vector3 normal{0.0f, 1.0f, 0.0f};
};

/// Surface point of a point p in the space of a box centred on the origin with half size half.
inline SurfacePoint BoxSurface(Vector3 p, Vector3 half) {
    Vector3 q{std::fabs(p.x) - half.x, std::fabs(p.y) - half.y, std::fabs(p.z) - half.z};
    if (q.x > 0.0f || q.y > 0.0f || q.z > 0.0f) {
        Vector3 outside{std::max(q.x, 0.0f), std::max(q.y, 0.0f), std::max(q.z, 0.0f)};
        float length = outside.Magnitude();
        Vector3 normal{std::copysign(outside.x, p.x), std::copysign(outside.y, p.y),
                       std::copysign(outside.z, p.z)};
        return {length, normal / length};
    }
    int axis = q.x >= q.y && q.x >= q.z ? 0 : (q.y >= q.z ? 1 : 2);
    Vector3 normal = Vector3::Zero();
    normal[axis] = p[axis] < 0.0f ? -1.0f : 1.0f;
    return {q[axis], normal};
}

struct ColliderShape {
    ColliderShapeType type = ColliderShapeType::Sphere;
    Vector3 halfExtents{0.5f, 0.5f, 0.5f};  ///< box half size
    float radius = 0.5f;                    ///< sphere and capsule radius
    float halfHeight = 0.5f;                ///< capsule: half length of the core segment along local y

    /// A sphere around the local origin.
    static ColliderShape Sphere(float radius);
    /// A box centred on the local origin.
    static ColliderShape Box(Vector3 halfExtents);
    /// A capsule along local y: a segment of 2 * halfHeight swept by radius.
    static ColliderShape Capsule(float radius, float halfHeight);
    /// The half-space below local y = 0; its surface faces local +y.
    static ColliderShape Plane();

    /// Surface point of a local point for the shape scaled by scale (sphere and capsule radii take the
    /// largest cross scale).
    SurfacePoint Surface(Vector3 localPoint, Vector3 scale) const;
    /// Half size of a box around the scaled shape in local space (planes report a huge box).
    Vector3 LocalBounds(Vector3 scale) const;
};

}  // namespace Engine::Fluid
