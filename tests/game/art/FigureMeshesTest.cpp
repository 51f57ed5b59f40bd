/*
 * Checks the generated figure meshes by their geometry. Every figure goes through the shared
 * closed-mesh check and must have one colour per vertex. Further tests pin the coin's and the
 * vacuum's orientation by their bounds, and the vacuum's blend shape vertex by vertex.
 */
#include "game/art/FigureMeshes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "engine/math/Scalar.h"
#include "tests/support/ClosedMeshCheck.h"

namespace Brisklet::Game {
namespace {

using Engine::Mesh;
using Engine::Vector3;

class Figures : public ::testing::TestWithParam<MeshCheck::ShapeCase> {};

TEST_P(Figures, AreClosedOutwardColouredAndUnitNormalled) {
    const Mesh mesh = GetParam().make();
    MeshCheck::ExpectClosedOutwardAndUnitNormalled(mesh, GetParam().volume);
    EXPECT_EQ(mesh.colors.size(), mesh.positions.size());
}

// The coin's volume is that of a disc of radius 0.5 and thickness 0.1: PI * 0.25 * 0.1, about
// 0.079.
INSTANTIATE_TEST_SUITE_P(
    Meshes, Figures,
    ::testing::Values(MeshCheck::ShapeCase{"Bee", [] { return FigureMeshes::Bee(); }, 0.0f},
                      MeshCheck::ShapeCase{"Coin", [] { return FigureMeshes::Coin(); },
                                           Engine::Scalar::PI * 0.25f * 0.1f},
                      MeshCheck::ShapeCase{"Vacuum", [] { return FigureMeshes::Vacuum(); }, 0.0f}),
    MeshCheck::NameOf);

TEST(FigureMeshesTest, TheCoinStandsFacingAlongZAndTheVacuumPointsForwards) {
    const Mesh::Bounds coin = FigureMeshes::Coin().GetBounds();
    // Thin along z and a full unit high along y: the faces look along z.
    EXPECT_NEAR(coin.Size().z, 0.1f, 1e-4f);
    EXPECT_NEAR(coin.Size().y, 1.0f, 1e-2f);
    EXPECT_GT(FigureMeshes::Vacuum().GetBounds().max.z, 0.99f);
}

TEST(FigureMeshesTest, VacuumGrowWidensTheMouthNotTheHandle) {
    const Mesh vacuum = FigureMeshes::Vacuum();
    ASSERT_EQ(vacuum.BlendShapeCount(), 1);
    std::vector<Vector3> positions(vacuum.positions.size()), normals(vacuum.positions.size());
    // Just long enough to reach the grow shape's index; any shape before it stays at zero.
    std::vector<float> weights(FigureMeshes::NozzleGrowShape + 1, 0.0f);
    weights[FigureMeshes::NozzleGrowShape] = 100.0f;
    vacuum.ApplyBlendShapes(weights, positions, normals);
    for (int i = 0; i < vacuum.VertexCount(); ++i) {
        const Vector3 p = vacuum.positions[i];
        const float before = std::hypot(p.x, p.y);
        const float after = std::hypot(positions[i].x, positions[i].y);
        // The distance from the z axis grows with z: by 1.3 at z = 0.5 and 1.6 from z = 1 on. At z
        // = 0 and behind, the factor is 1, so the handle keeps its width.
        EXPECT_NEAR(after, before * (1.0f + 0.6f * std::clamp(p.z, 0.0f, 1.0f)), 1e-4f);
    }
}

}  // namespace
}  // namespace Brisklet::Game
