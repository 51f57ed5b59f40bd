#pragma once
// Procedural meshes of the basic shapes, centred on the origin, y up, outward-wound and lit by smooth
// normals.
//
//   Engine::Mesh box = Engine::Primitives::Box({1, 2, 1});
//   Engine::Mesh ball = Engine::Primitives::Sphere(0.5f, 24, 16);
#include "engine/graphics/Mesh.h"
#include "engine/math/Vector2.h"

namespace Engine {

class Primitives {
public:
    /// One point of a lathe profile: distance from the y axis, height, and the outward normal in (r, y).
    struct ProfilePoint {
        float radius;    ///< 0 makes a pole
        float y;         ///< height
        Vector2 normal;  ///< (radial, vertical) part of the normal
    };

    /// A box of the given edge lengths with hard edges.
    static Mesh Box(Vector3 size = Vector3::One());
    /// A UV-style sphere with segments around y and rings from pole to pole.
    static Mesh Sphere(float radius = 0.5f, int segments = 24, int rings = 16);
    /// A capsule along y; height is the whole length including both caps.
    static Mesh Capsule(float radius = 0.5f, float height = 2.0f, int segments = 24, int capRings = 8);
    /// A closed cylinder along y with flat caps.
    static Mesh Cylinder(float radius = 0.5f, float height = 1.0f, int segments = 24);
    /// A closed cone along y with its base below and its tip above.
    static Mesh Cone(float radius = 0.5f, float height = 1.0f, int segments = 24);
    /// A flat grid in the xz plane facing +y; one-sided.
    static Mesh Plane(float width = 10.0f, float depth = 10.0f, int subdivisions = 1);
    /// A surface of revolution around y of the profile, listed from bottom to top.
    /// Two successive points at the same place make a hard edge.
    static Mesh Lathe(const std::vector<ProfilePoint>& profile, int segments);
};

}  // namespace Engine
