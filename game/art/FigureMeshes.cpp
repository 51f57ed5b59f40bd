/*
 * Builds each figure from engine primitives, appending them to one mesh with a transform and a
 * colour. Each call returns a new mesh and no state is kept. The primitives stand along y, so
 * parts that must point along z are turned by 90 degrees about x.
 */
#include "game/art/FigureMeshes.h"

#include <cmath>
#include <vector>

#include "engine/graphics/Primitives.h"
#include "engine/math/Scalar.h"

namespace Brisklet::Game {

namespace {

using Engine::Color;
using Engine::Matrix4;
using Engine::Mesh;
using Engine::Primitives;
using Engine::Quaternion;
using Engine::Vector3;

constexpr Color Black{0.06f, 0.05f, 0.05f, 1.0f};

}  // namespace

Mesh FigureMeshes::Bee() {
    const Color yellow = Color::FromBytes(250, 196, 30);
    Mesh bee;
    Mesh abdomen = Primitives::Sphere(0.5f, 20, 14);
    abdomen.colors.resize(abdomen.positions.size());
    // Stripes are 0.2 deep along z and measured on the unscaled sphere, before the transform below
    // stretches it. For example z = 0 gives 2.5, band 2, yellow; z = -0.2 gives 1.5, band 1,
    // black.
    for (int i = 0; i < abdomen.VertexCount(); ++i) {
        const int band = static_cast<int>(std::floor((abdomen.positions[i].z + 0.5f) / 0.2f));
        abdomen.colors[i] = band % 2 == 0 ? yellow : Black;
    }
    bee.Append(abdomen, Matrix4::TRS({0, 0, -0.05f}, Quaternion::Identity(), {0.62f, 0.56f, 0.9f}));
    bee.Append(Primitives::Sphere(0.2f, 16, 10),
               Matrix4::TRS({0, 0.03f, 0.45f}, Quaternion::Identity(), Vector3::One()), Black);
    const Mesh wing = Primitives::Sphere(0.5f, 12, 8);
    // The side's sign mirrors both the offset and the tilt, so one wing mesh serves left and
    // right.
    for (float side : {-1.0f, 1.0f}) {
        bee.Append(wing,
                   Matrix4::TRS({side * 0.22f, 0.32f, 0.02f}, Quaternion::Euler(0, 0, side * 25.0f),
                                {0.38f, 0.04f, 0.24f}),
                   Color(0.92f, 0.96f, 1.0f));
    }
    bee.Append(Primitives::Cone(0.07f, 0.2f, 10),
               Matrix4::TRS({0, 0, -0.55f}, Quaternion::Euler(-90.0f, 0, 0), Vector3::One()), Black);
    return bee;
}

Mesh FigureMeshes::Coin() {
    Mesh coin;
    coin.Append(Primitives::Cylinder(0.5f, 0.1f, 32),
                Matrix4::TRS(Vector3::Zero(), Quaternion::Euler(90.0f, 0, 0), Vector3::One()),
                Color::FromBytes(255, 200, 40));
    return coin;
}

Mesh FigureMeshes::Vacuum() {
    // Points on a hard edge appear twice, once with the normal of each adjoining surface. The
    // flare runs 0.18 outwards over 0.3 of length, which makes (0.3, -0.18) its perpendicular.
    std::vector<Primitives::ProfilePoint> profile = {
        {0.0f, 0.0f, {0, -1}}, {0.12f, 0.0f, {0, -1}},        {0.12f, 0.0f, {1, 0}},
        {0.12f, 0.7f, {1, 0}}, {0.12f, 0.7f, {0.3f, -0.18f}}, {0.3f, 1.0f, {0.3f, -0.18f}},
        {0.3f, 1.0f, {0, 1}},  {0.0f, 1.0f, {0, 1}},
    };
    Mesh nozzle;
    nozzle.Append(Primitives::Lathe(profile, 24),
                  Matrix4::TRS(Vector3::Zero(), Quaternion::Euler(90.0f, 0, 0), Vector3::One()),
                  Color::FromBytes(90, 170, 230));
    // Copied after the append, so the shape matches the mesh's final vertex order and orientation.
    std::vector<Vector3> wide = nozzle.positions;
    for (Vector3& p : wide) {
        // Widening grows with z: the back end keeps its size, while the mouth at z = 1 scales by
        // 1.6, from radius 0.3 to 0.48.
        const float along = Engine::Scalar::Clamp01(p.z);
        p.x *= 1.0f + 0.6f * along;
        p.y *= 1.0f + 0.6f * along;
    }
    nozzle.AddBlendShape("Grow", wide);
    return nozzle;
}

}  // namespace Brisklet::Game
