/*
 * Checks the generated primitives and the character body as geometry. A parameterized test sends
 * each closed shape, with its expected volume, through a shared check; the tests after it cover
 * size, placement and the open plane, which encloses no volume and is judged by its area and
 * facing instead.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <map>
#include <utility>

#include "engine/graphics/CharacterMeshes.h"
#include "engine/graphics/Primitives.h"
#include "engine/math/Scalar.h"
#include "tests/support/ClosedMeshCheck.h"

namespace Engine {
namespace {

using MeshCheck::ShapeCase;

class ClosedShapes : public ::testing::TestWithParam<ShapeCase> {};

TEST_P(ClosedShapes, AreClosedOutwardAndUnitNormalled) {
    MeshCheck::ExpectClosedOutwardAndUnitNormalled(GetParam().make(), GetParam().volume);
}

constexpr float Pi = Scalar::PI;

// Each entry pairs a mesh builder with a volume worked out by formula. The capsule's height of 2
// includes both caps of radius 0.5, leaving a cylinder of length 1 plus one whole sphere. The
// cone's is Pi * 1 * 1 * 3 / 3 = Pi. Round shapes use fine subdivisions to come close to the
// smooth volume.
INSTANTIATE_TEST_SUITE_P(
    Meshes, ClosedShapes,
    ::testing::Values(
        ShapeCase{"Box",
                  [] {
                      return Primitives::Box({1, 2, 3});
                  },
                  6.0f},
        ShapeCase{"Sphere", [] { return Primitives::Sphere(0.5f, 48, 32); }, 4.0f / 3.0f * Pi / 8.0f},
        ShapeCase{"Capsule", [] { return Primitives::Capsule(0.5f, 2.0f, 48, 16); },
                  Pi * 0.25f * 1.0f + 4.0f / 3.0f * Pi / 8.0f},
        ShapeCase{"Cylinder", [] { return Primitives::Cylinder(0.5f, 2.0f, 64); }, Pi * 0.25f * 2.0f},
        ShapeCase{"Cone", [] { return Primitives::Cone(1.0f, 3.0f, 64); }, Pi},
        ShapeCase{"Body", [] { return CharacterMeshes::Body(); }, 0.0f}),
    MeshCheck::NameOf);

TEST(PrimitivesTest, ShapesHaveTheirSizeAndOrientation) {
    const Mesh::Bounds box = Primitives::Box({1, 2, 3}).GetBounds();
    EXPECT_EQ(box.min, Vector3(-0.5f, -1.0f, -1.5f));
    EXPECT_EQ(box.max, Vector3(0.5f, 1.0f, 1.5f));
    const Mesh::Bounds cone = Primitives::Cone(1.0f, 3.0f).GetBounds();
    EXPECT_NEAR(cone.min.y, -1.5f, 1e-5f);
    EXPECT_NEAR(cone.max.y, 1.5f, 1e-5f);
    const Mesh::Bounds body = CharacterMeshes::Body().GetBounds();
    EXPECT_NEAR(body.min.y, 0.0f, 1e-4f);  // stands on the ground
    EXPECT_NEAR(body.max.y, 1.8f, 1e-4f);
}

TEST(PrimitivesTest, PlaneIsAnUpwardGridOfTheGivenArea) {
    const Mesh plane = Primitives::Plane(4.0f, 2.0f, 3);
    // Three cells a side need 4 * 4 = 16 vertices and 3 * 3 * 2 = 18 triangles.
    EXPECT_EQ(plane.VertexCount(), 16);
    EXPECT_EQ(plane.TriangleCount(), 18);
    float area = 0.0f;
    for (std::size_t t = 0; t < plane.indices.size(); t += 3) {
        const Vector3 a = plane.positions[plane.indices[t]];
        // The cross product follows the winding order, so a positive y shows that the triangle
        // faces up; half its length is the triangle's area.
        const Vector3 face = Vector3::Cross(plane.positions[plane.indices[t + 1]] - a,
                                            plane.positions[plane.indices[t + 2]] - a);
        EXPECT_GT(face.y, 0.0f);
        area += face.Magnitude() * 0.5f;
    }
    EXPECT_NEAR(area, 8.0f, 1e-4f);
    for (const Vector3& n : plane.normals) EXPECT_EQ(n, Vector3::Up());
}

}  // namespace
}  // namespace Engine
