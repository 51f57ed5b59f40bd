#pragma once
// Checks of a procedural mesh that encloses a volume, shared by the engine's shape tests and the game's
// figure tests: closed and consistently wound, facing outwards, unit normals that agree with the faces.
//
//   MeshCheck::ExpectClosedOutwardAndUnitNormalled(Engine::Primitives::Box({1, 2, 3}), 6.0f);
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "engine/graphics/Mesh.h"

namespace MeshCheck {

using Engine::Mesh;
using Engine::Vector3;

// Vertices welded by position, so hard edges and seams count as one place.
inline std::vector<int> Welded(const Mesh& mesh) {
    std::map<std::tuple<long, long, long>, int> ids;
    std::vector<int> result;
    for (const Vector3& p : mesh.positions) {
        auto key = std::make_tuple(std::lround(p.x * 1e4), std::lround(p.y * 1e4), std::lround(p.z * 1e4));
        result.push_back(ids.try_emplace(key, static_cast<int>(ids.size())).first->second);
    }
    return result;
}

// Closed and consistently wound: every directed edge is matched by exactly one reversed edge.
inline bool IsClosedAndOriented(const Mesh& mesh) {
    const std::vector<int> id = Welded(mesh);
    std::map<std::pair<int, int>, int> directed;
    for (std::size_t t = 0; t < mesh.indices.size(); t += 3) {
        for (int k = 0; k < 3; ++k) {
            ++directed[{id[mesh.indices[t + k]], id[mesh.indices[t + (k + 1) % 3]]}];
        }
    }
    for (const auto& [edge, count] : directed) {
        auto reverse = directed.find({edge.second, edge.first});
        if (count != 1 || reverse == directed.end() || reverse->second != 1) return false;
    }
    return true;
}

// Signed volume by the divergence theorem: positive when triangles face outwards.
inline float SignedVolume(const Mesh& mesh) {
    float sum = 0.0f;
    for (std::size_t t = 0; t < mesh.indices.size(); t += 3) {
        const Vector3 a = mesh.positions[mesh.indices[t]];
        const Vector3 b = mesh.positions[mesh.indices[t + 1]];
        const Vector3 c = mesh.positions[mesh.indices[t + 2]];
        sum += Vector3::Dot(a, Vector3::Cross(b, c));
    }
    return sum / 6.0f;
}

/// A named mesh maker and the volume it should enclose, for tables of shape cases.
struct ShapeCase {
    const char* name;
    std::function<Mesh()> make;
    float volume;  ///< expected enclosed volume, 0 when only positivity is checked
};

/// The case's name, for test names.
inline std::string NameOf(const ::testing::TestParamInfo<ShapeCase>& shape) {
    return shape.param.name;
}

/// Expects mesh to be closed, outward and unit-normalled; expectedVolume > 0 is checked within 4%.
inline void ExpectClosedOutwardAndUnitNormalled(const Mesh& mesh, float expectedVolume) {
    ASSERT_GT(mesh.TriangleCount(), 0);
    ASSERT_EQ(mesh.normals.size(), mesh.positions.size());
    EXPECT_TRUE(mesh.colors.empty() || mesh.colors.size() == mesh.positions.size());
    for (std::uint32_t index : mesh.indices) ASSERT_LT(index, mesh.positions.size());
    for (const Vector3& n : mesh.normals) ASSERT_NEAR(n.Magnitude(), 1.0f, 1e-4f);
    EXPECT_TRUE(IsClosedAndOriented(mesh));
    const float volume = SignedVolume(mesh);
    EXPECT_GT(volume, 0.0f);
    if (expectedVolume > 0.0f) {
        EXPECT_NEAR(volume, expectedVolume, expectedVolume * 0.04f);
    }
    // Vertex normals agree with the faces they belong to (no flipped shading).
    int disagreeing = 0;
    for (std::size_t t = 0; t < mesh.indices.size(); t += 3) {
        const Vector3 a = mesh.positions[mesh.indices[t]];
        const Vector3 face =
            Vector3::Cross(mesh.positions[mesh.indices[t + 1]] - a, mesh.positions[mesh.indices[t + 2]] - a);
        for (int k = 0; k < 3; ++k)
            disagreeing += Vector3::Dot(face, mesh.normals[mesh.indices[t + k]]) < 0.0f;
    }
    EXPECT_EQ(disagreeing, 0);
}

}  // namespace MeshCheck
