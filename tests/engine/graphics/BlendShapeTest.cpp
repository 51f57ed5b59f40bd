/*
 * Checks the body mesh's blend shapes, then how meshes are identified and merged. The blend tests
 * run a fresh body through Apply, with weights in the order mouth, fatness, and compare the result
 * with the untouched base. A weight is a percentage: 100 applies a shape in full. The last two
 * tests use boxes to cover ids, versions and appending.
 */
#include <gtest/gtest.h>

#include "engine/graphics/CharacterMeshes.h"
#include "engine/graphics/Primitives.h"

namespace Engine {
namespace {

struct Blended {
    std::vector<Vector3> positions;
    std::vector<Vector3> normals;
};

// The outputs are sized to the mesh's vertex count before blending, and the base mesh stays
// unchanged for comparison.
Blended Apply(const Mesh& mesh, std::vector<float> weights) {
    Blended out{std::vector<Vector3>(mesh.positions.size()), std::vector<Vector3>(mesh.positions.size())};
    mesh.ApplyBlendShapes(weights, out.positions, out.normals);
    return out;
}

// Half the width at a height: the largest |x| among vertices within 0.05 of y, or 0 if there are
// none.
float WidthNear(const std::vector<Vector3>& positions, float y) {
    float width = 0.0f;
    for (const Vector3& p : positions) {
        if (std::fabs(p.y - y) < 0.05f) width = std::max(width, std::fabs(p.x));
    }
    return width;
}

TEST(BlendShapeTest, BodyHasMouthThenFatness) {
    const Mesh body = CharacterMeshes::Body();
    ASSERT_EQ(body.BlendShapeCount(), 2);
    EXPECT_EQ(body.BlendShapeIndex("MouthOpen"), CharacterMeshes::MouthOpenShape);
    EXPECT_EQ(body.BlendShapeIndex("Fatness"), CharacterMeshes::FatnessShape);
    EXPECT_EQ(body.BlendShapeIndex("Missing"), -1);
    for (const BlendShape& shape : body.blendShapes) {
        EXPECT_EQ(shape.deltaPositions.size(), body.positions.size());
        EXPECT_EQ(shape.deltaNormals.size(), body.positions.size());
    }
}

TEST(BlendShapeTest, MouthOpensInwardOnTheFaceOnly) {
    const Mesh body = CharacterMeshes::Body();
    const Blended open = Apply(body, {100.0f, 0.0f});
    int moved = 0;
    for (int i = 0; i < body.VertexCount(); ++i) {
        const Vector3 delta = open.positions[i] - body.positions[i];
        if (delta.SqrMagnitude() == 0.0f) continue;
        ++moved;
        EXPECT_GT(body.positions[i].z, 0.3f);            // on the front
        EXPECT_NEAR(body.positions[i].y, 1.18f, 0.15f);  // at mouth height
        EXPECT_LT(delta.z, 0.0f);                        // pushed in
    }
    // Without this count the loop above would also pass if the shape moved nothing.
    EXPECT_GT(moved, 4);
    for (const Vector3& n : open.normals) ASSERT_NEAR(n.Magnitude(), 1.0f, 1e-4f);
}

TEST(BlendShapeTest, FatnessWidensTheBellyAndKeepsGrowingPast100) {
    const Mesh body = CharacterMeshes::Body();
    const float slim = WidthNear(Apply(body, {0.0f, 0.0f}).positions, 0.65f);
    const float fat = WidthNear(Apply(body, {0.0f, 100.0f}).positions, 0.65f);
    const float fatter = WidthNear(Apply(body, {0.0f, 120.0f}).positions, 0.65f);
    EXPECT_NEAR(fat - slim, 0.35f, 0.05f);
    // Weights are not capped at 100: 120 gives 1.2 times the full growth, 0.35 * 1.2 = 0.42.
    EXPECT_NEAR(fatter - slim, 0.42f, 0.06f);
    // The top of the head hardly moves.
    EXPECT_NEAR(WidthNear(Apply(body, {0.0f, 100.0f}).positions, 1.7f), WidthNear(body.positions, 1.7f),
                0.01f);
}

TEST(BlendShapeTest, ZeroOrMissingWeightsGiveTheBaseMesh) {
    const Mesh body = CharacterMeshes::Body();
    for (const std::vector<float>& weights : {std::vector<float>{}, std::vector<float>{0.0f, 0.0f}}) {
        const Blended out = Apply(body, weights);
        EXPECT_EQ(out.positions, body.positions);
        EXPECT_EQ(out.normals, body.normals);
    }
}

TEST(MeshTest, CopiesGetTheirOwnIdAndEditsBumpTheVersion) {
    Mesh box = Primitives::Box();
    const Mesh copy = box;
    EXPECT_NE(copy.Id(), box.Id());
    const std::uint64_t id = box.Id();
    // Moving hands the id over and the source takes a new one, so the two never share it; box is
    // read after the move on purpose.
    Mesh moved = std::move(box);
    EXPECT_EQ(moved.Id(), id);
    EXPECT_NE(box.Id(), id);
    const std::uint32_t version = moved.Version();
    moved.MarkChanged();
    EXPECT_EQ(moved.Version(), version + 1);
}

TEST(MeshTest, AppendTransformsTintsAndReindexes) {
    Mesh combined = Primitives::Box();
    const int boxVertices = combined.VertexCount();
    Mesh coloured = Primitives::Box();
    coloured.SetColor(Color(1.0f, 0.5f, 1.0f));
    combined.Append(coloured, Matrix4::TRS({10, 0, 0}, Quaternion::Euler(0, 90, 0), {2, 2, 2}),
                    Color(0.5f, 1, 1));
    ASSERT_EQ(combined.VertexCount(), 2 * boxVertices);
    ASSERT_EQ(combined.colors.size(), combined.positions.size());
    EXPECT_EQ(combined.colors[0], Color::White());
    // The tint multiplies the mesh's own colour channel by channel: (1, 0.5, 1) * (0.5, 1, 1) =
    // (0.5, 0.5, 1).
    EXPECT_EQ(combined.colors[boxVertices], Color(0.5f, 0.5f, 1.0f));
    const Mesh::Bounds bounds = combined.GetBounds();
    // Scale 2 makes the half-size 0.5 * 2 = 1, and the shift adds 10; the quarter turn leaves a
    // cube's extent as it was.
    EXPECT_NEAR(bounds.max.x, 11.0f, 1e-4f);
    // Twelve triangles make 36 indices for the first box; those after them must point past its
    // vertices.
    EXPECT_GE(*std::min_element(combined.indices.begin() + 36, combined.indices.end()),
              static_cast<std::uint32_t>(boxVertices));
    for (const Vector3& n : combined.normals) EXPECT_NEAR(n.Magnitude(), 1.0f, 1e-4f);
}

}  // namespace
}  // namespace Engine
