/*
 * Checks generated meshes as solids: watertight, wound outwards, with the right volume and with
 * normals that agree with their faces. One parameterised test runs the same checks on each shape
 * in a table. It relies on three helpers: one welds vertices by position, one pairs up directed
 * edges using those welded ids, and one sums signed volumes. The plain tests after it pin down
 * size, origin and orientation, which the closed-solid checks do not cover.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <map>
#include <utility>

#include "engine/graphics/CharacterMeshes.h"
#include "engine/graphics/Primitives.h"
#include "engine/math/Scalar.h"

namespace Engine {
namespace {

// Vertices welded by position, so hard edges and seams count as one place.
std::vector<int> Welded(const Mesh& mesh) {
    // Coordinates are rounded to steps of 0.0001 to form the key. The first vertex at a place
    // receives the next free id, and try_emplace returns that same id for later vertices there.
    std::map<std::tuple<long, long, long>, int> ids;
    std::vector<int> result;
    for (const Vector3& p : mesh.positions) {
        auto key = std::make_tuple(std::lround(p.x * 1e4), std::lround(p.y * 1e4), std::lround(p.z * 1e4));
        result.push_back(ids.try_emplace(key, static_cast<int>(ids.size())).first->second);
    }
    return result;
}

// Closed and consistently wound: every directed edge is matched by exactly one reversed edge.
bool IsClosedAndOriented(const Mesh& mesh) {
    const std::vector<int> id = Welded(mesh);
    std::map<std::pair<int, int>, int> directed;
    for (std::size_t t = 0; t < mesh.indices.size(); t += 3) {
        for (int k = 0; k < 3; ++k) {
            // Triangle a, b, c adds the edges a-b, b-c and c-a; the modulo closes the loop. In a
            // sound mesh the neighbour across an edge runs along it the other way.
            ++directed[{id[mesh.indices[t + k]], id[mesh.indices[t + (k + 1) % 3]]}];
        }
    }
    for (const auto& [edge, count] : directed) {
        auto reverse = directed.find({edge.second, edge.first});
        // A hole leaves an edge without its reverse. A flipped triangle runs along an edge in the
        // same direction as its neighbour and brings that count to 2. Either one fails the mesh.
        if (count != 1 || reverse == directed.end() || reverse->second != 1) return false;
    }
    return true;
}

// Signed volume by the divergence theorem: positive when triangles face outwards.
float SignedVolume(const Mesh& mesh) {
    float sum = 0.0f;
    for (std::size_t t = 0; t < mesh.indices.size(); t += 3) {
        const Vector3 a = mesh.positions[mesh.indices[t]];
        const Vector3 b = mesh.positions[mesh.indices[t + 1]];
        const Vector3 c = mesh.positions[mesh.indices[t + 2]];
        // Each triangle forms a tetrahedron with the origin, and this product is six times its
        // signed volume. For a closed mesh the parts outside the solid cancel out, so the origin
        // may lie anywhere.
        sum += Vector3::Dot(a, Vector3::Cross(b, c));
    }
    return sum / 6.0f;
}

// One row of the table below. The mesh is built by a function, so construction happens inside the
// test and not while tests are being registered.
struct ShapeCase {
    const char* name;
    std::function<Mesh()> make;
    float volume;  // expected enclosed volume, 0 when only positivity is checked
};

class ClosedShapes : public ::testing::TestWithParam<ShapeCase> {};

TEST_P(ClosedShapes, AreClosedOutwardAndUnitNormalled) {
    const Mesh mesh = GetParam().make();
    ASSERT_GT(mesh.TriangleCount(), 0);
    ASSERT_EQ(mesh.normals.size(), mesh.positions.size());
    EXPECT_TRUE(mesh.colors.empty() || mesh.colors.size() == mesh.positions.size());
    // Fatal on purpose: the helpers and loops below use these indices to read positions and
    // normals without checking them.
    for (std::uint32_t index : mesh.indices) ASSERT_LT(index, mesh.positions.size());
    for (const Vector3& n : mesh.normals) ASSERT_NEAR(n.Magnitude(), 1.0f, 1e-4f);
    EXPECT_TRUE(IsClosedAndOriented(mesh));
    const float volume = SignedVolume(mesh);
    EXPECT_GT(volume, 0.0f);
    if (GetParam().volume > 0.0f) {
        // Round shapes are made of flat facets and enclose slightly less than the ideal solid, so
        // 4% is allowed.
        EXPECT_NEAR(volume, GetParam().volume, GetParam().volume * 0.04f);
    }
    // Vertex normals agree with the faces they belong to (no flipped shading).
    int disagreeing = 0;
    for (std::size_t t = 0; t < mesh.indices.size(); t += 3) {
        const Vector3 a = mesh.positions[mesh.indices[t]];
        // The cross product follows the winding and is left unnormalised, because only the sign of
        // its dot product with each vertex normal matters.
        const Vector3 face =
            Vector3::Cross(mesh.positions[mesh.indices[t + 1]] - a, mesh.positions[mesh.indices[t + 2]] - a);
        for (int k = 0; k < 3; ++k)
            disagreeing += Vector3::Dot(face, mesh.normals[mesh.indices[t + k]]) < 0.0f;
    }
    EXPECT_EQ(disagreeing, 0);
}

constexpr float Pi = Scalar::PI;

// Expected volumes come from the ideal solids. The box is 1 x 2 x 3 = 6. The capsule's height of 2
// includes its caps, leaving a cylinder of height 1 plus one whole sphere of radius 0.5, about
// 0.785 + 0.524 = 1.309. The cone is a third of pi x 1 x 3, which is pi. Shapes with volume 0 have
// no simple formula and are checked for sign alone.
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
        ShapeCase{"Body", [] { return CharacterMeshes::Body(); }, 0.0f},
        ShapeCase{"Bee", [] { return CharacterMeshes::Bee(); }, 0.0f},
        ShapeCase{"Coin", [] { return CharacterMeshes::Coin(); }, Pi * 0.25f * 0.1f},
        ShapeCase{"Vacuum", [] { return CharacterMeshes::Vacuum(); }, 0.0f}),
    [](const ::testing::TestParamInfo<ShapeCase>& shape) { return std::string(shape.param.name); });

// Fixes the conventions that placing code depends on. Box and cone are centred on the origin, so a
// cone of height 3 runs from -1.5 to 1.5, while the body has its feet at y = 0 and is 1.8 tall.
TEST(PrimitivesTest, ShapesHaveTheirSizeAndOrientation) {
    const Mesh::Bounds box = Primitives::Box({1, 2, 3}).GetBounds();
    EXPECT_EQ(box.min, Vector3(-0.5f, -1.0f, -1.5f));
    EXPECT_EQ(box.max, Vector3(0.5f, 1.0f, 1.5f));
    const Mesh::Bounds cone = Primitives::Cone(1.0f, 3.0f).GetBounds();
    EXPECT_NEAR(cone.min.y, -1.5f, 1e-5f);
    EXPECT_NEAR(cone.max.y, 1.5f, 1e-5f);
    const Mesh::Bounds coin = CharacterMeshes::Coin().GetBounds();
    EXPECT_NEAR(coin.Size().z, 0.1f, 1e-4f);  // faces look along z
    EXPECT_NEAR(coin.Size().y, 1.0f, 1e-2f);
    const Mesh::Bounds body = CharacterMeshes::Body().GetBounds();
    EXPECT_NEAR(body.min.y, 0.0f, 1e-4f);  // stands on the ground
    EXPECT_NEAR(body.max.y, 1.8f, 1e-4f);
    EXPECT_GT(CharacterMeshes::Vacuum().GetBounds().max.z, 0.99f);  // points forwards
}

// Three subdivisions a side give 4 x 4 = 16 vertices and 3 x 3 x 2 = 18 triangles.
TEST(PrimitivesTest, PlaneIsAnUpwardGridOfTheGivenArea) {
    const Mesh plane = Primitives::Plane(4.0f, 2.0f, 3);
    EXPECT_EQ(plane.VertexCount(), 16);
    EXPECT_EQ(plane.TriangleCount(), 18);
    float area = 0.0f;
    for (std::size_t t = 0; t < plane.indices.size(); t += 3) {
        const Vector3 a = plane.positions[plane.indices[t]];
        const Vector3 face = Vector3::Cross(plane.positions[plane.indices[t + 1]] - a,
                                            plane.positions[plane.indices[t + 2]] - a);
        // Checked per triangle, because the area sum uses magnitudes and would not notice one
        // facing down.
        EXPECT_GT(face.y, 0.0f);
        // The cross product's length is twice the triangle's area. The halves must add up to 4 x 2
        // = 8.
        area += face.Magnitude() * 0.5f;
    }
    EXPECT_NEAR(area, 8.0f, 1e-4f);
    for (const Vector3& n : plane.normals) EXPECT_EQ(n, Vector3::Up());
}

}  // namespace
}  // namespace Engine
