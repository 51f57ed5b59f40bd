/*
 * Implements the mesh's identity and version bookkeeping, its geometry edits, normal smoothing and
 * blend shapes. The id names a mesh and the version counts its changes, so the editing methods
 * here end in MarkChanged to let holders of uploaded copies notice. RecalculateNormals and
 * AddBlendShape both go through SmoothNormals, which welds vertices by position first.
 * AddBlendShape stores differences from the current positions and normals, so those and the
 * indices must be final before shapes are added; ApplyBlendShapes later adds the weighted
 * differences back without touching the mesh.
 */
#include "engine/graphics/Mesh.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <cmath>
#include <unordered_map>

namespace Engine {

namespace {

// Counting starts at 1 and the atomic increment keeps ids distinct when meshes are created on
// several threads.
std::uint64_t NextMeshId() {
    static std::atomic<std::uint64_t> next{1};
    return next.fetch_add(1);
}

// Groups vertices that share a position (to a tenth of a micrometre), so seams and poles smooth together.
std::vector<std::uint32_t> WeldGroups(const std::vector<Vector3>& positions, std::size_t& groupCount) {
    struct KeyHash {
        std::size_t operator()(const std::array<long long, 3>& k) const {
            return static_cast<std::size_t>(k[0] * 73856093LL ^ k[1] * 19349663LL ^ k[2] * 83492791LL);
        }
    };
    std::unordered_map<std::array<long long, 3>, std::uint32_t, KeyHash> groups;
    std::vector<std::uint32_t> groupOf(positions.size());
    for (std::size_t i = 0; i < positions.size(); ++i) {
        const Vector3& p = positions[i];
        // Rounding to whole steps of 0.00001 gives keys that compare exactly: 0.5 becomes 50000,
        // and -0.0 and 0.0 both become 0.
        std::array<long long, 3> key{std::llround(p.x * 1e5), std::llround(p.y * 1e5),
                                     std::llround(p.z * 1e5)};
        // The size is read before insertion, so new groups are numbered 0, 1, 2 and so on, while a
        // repeated position gets its existing number.
        auto [it, inserted] = groups.try_emplace(key, static_cast<std::uint32_t>(groups.size()));
        groupOf[i] = it->second;
    }
    groupCount = groups.size();
    return groupOf;
}

std::vector<Vector3> SmoothNormals(const std::vector<Vector3>& positions,
                                   const std::vector<std::uint32_t>& indices) {
    std::size_t groupCount = 0;
    std::vector<std::uint32_t> groupOf = WeldGroups(positions, groupCount);
    std::vector<Vector3> sums(groupCount);
    for (std::size_t t = 0; t + 2 < indices.size(); t += 3) {
        Vector3 a = positions[indices[t]];
        // Left unnormalised on purpose of weighting: the cross product's length is twice the
        // triangle's area, so large faces pull the shared normal more than slivers.
        Vector3 faceNormal = Vector3::Cross(positions[indices[t + 1]] - a, positions[indices[t + 2]] - a);
        for (int k = 0; k < 3; ++k) sums[groupOf[indices[t + k]]] += faceNormal;
    }
    std::vector<Vector3> normals(positions.size());
    for (std::size_t i = 0; i < positions.size(); ++i) normals[i] = sums[groupOf[i]].Normalized();
    return normals;
}

}  // namespace

Mesh::Mesh() : _id(NextMeshId()) {}

// The version is not copied; a fresh id with version 0 already marks the copy as a different mesh.
Mesh::Mesh(const Mesh& other)
    : positions(other.positions),
      normals(other.normals),
      colors(other.colors),
      indices(other.indices),
      blendShapes(other.blendShapes),
      _id(NextMeshId()) {}

// The new object takes over id and version, so copies uploaded under that id stay valid. The
// source gets a new id because two live meshes must not share one.
Mesh::Mesh(Mesh&& other) noexcept
    : positions(std::move(other.positions)),
      normals(std::move(other.normals)),
      colors(std::move(other.colors)),
      indices(std::move(other.indices)),
      blendShapes(std::move(other.blendShapes)),
      _id(other._id),
      _version(other._version) {
    other._id = NextMeshId();
}

// Assignment keeps this mesh's own id and raises its version instead, so the same key now refers
// to changed content.
Mesh& Mesh::operator=(const Mesh& other) {
    if (this != &other) {
        positions = other.positions;
        normals = other.normals;
        colors = other.colors;
        indices = other.indices;
        blendShapes = other.blendShapes;
        MarkChanged();
    }
    return *this;
}

Mesh& Mesh::operator=(Mesh&& other) noexcept {
    if (this != &other) {
        positions = std::move(other.positions);
        normals = std::move(other.normals);
        colors = std::move(other.colors);
        indices = std::move(other.indices);
        blendShapes = std::move(other.blendShapes);
        MarkChanged();
    }
    return *this;
}

int Mesh::BlendShapeIndex(const std::string& shapeName) const {
    for (std::size_t i = 0; i < blendShapes.size(); ++i) {
        if (blendShapes[i].name == shapeName) return static_cast<int>(i);
    }
    return -1;
}

Mesh::Bounds Mesh::GetBounds() const {
    if (positions.empty()) return {};
    // Starting from a real vertex keeps the origin out of the box when the mesh lies away from it.
    Bounds b{positions[0], positions[0]};
    for (const Vector3& p : positions) {
        b.min = Vector3::Min(b.min, p);
        b.max = Vector3::Max(b.max, p);
    }
    return b;
}

void Mesh::Append(const Mesh& other, const Matrix4& transform, Color tint) {
    const auto base = static_cast<std::uint32_t>(positions.size());
    // Pads missing colours with white so the new ones line up with their vertices: 4 uncoloured
    // vertices plus 3 appended give 4 whites, then 3 tinted.
    if (colors.size() < positions.size()) colors.resize(positions.size(), Color::White());
    // The inverse transpose keeps normals perpendicular under uneven scaling, where the plain
    // transform would tilt them.
    Matrix4 normalMatrix = transform.Inverse().Transpose();
    for (int i = 0; i < other.VertexCount(); ++i) {
        positions.push_back(transform.MultiplyPoint(other.positions[i]));
        normals.push_back(normalMatrix.MultiplyVector(other.normals[i]).Normalized());
        Color c = other.colors.empty() ? Color::White() : other.colors[i];
        colors.push_back(c * tint);
    }
    for (std::uint32_t index : other.indices) indices.push_back(base + index);
    // This mesh's own shapes go too: their offset arrays cover just the old vertices, and
    // ApplyBlendShapes would read past their ends.
    blendShapes.clear();
    MarkChanged();
}

void Mesh::SetColor(Color color) {
    colors.assign(positions.size(), color);
    MarkChanged();
}

void Mesh::RecalculateNormals() {
    normals = SmoothNormals(positions, indices);
    MarkChanged();
}

// Needs a target entry and a stored normal for each vertex. The deltaNormals start as the target's
// smoothed normals and become differences in the loop.
void Mesh::AddBlendShape(const std::string& shapeName, const std::vector<Vector3>& target) {
    BlendShape shape{shapeName, std::vector<Vector3>(positions.size()), SmoothNormals(target, indices)};
    for (std::size_t i = 0; i < positions.size(); ++i) {
        shape.deltaPositions[i] = target[i] - positions[i];
        shape.deltaNormals[i] -= normals[i];
    }
    blendShapes.push_back(std::move(shape));
    MarkChanged();
}

void Mesh::ApplyBlendShapes(std::span<const float> weights, std::span<Vector3> outPositions,
                            std::span<Vector3> outNormals) const {
    const std::size_t count = std::min({positions.size(), outPositions.size(), outNormals.size()});
    std::copy_n(positions.begin(), count, outPositions.begin());
    std::copy_n(normals.begin(), count, outNormals.begin());
    const std::size_t shapeCount = std::min(weights.size(), blendShapes.size());
    bool blended = false;
    for (std::size_t s = 0; s < shapeCount; ++s) {
        // A weight of 60 adds 0.6 of each offset; shapes add up independently, and weights above
        // 100 overshoot the target.
        const float w = weights[s] / 100.0f;
        if (w == 0.0f) continue;
        blended = true;
        const BlendShape& shape = blendShapes[s];
        for (std::size_t i = 0; i < count; ++i) {
            outPositions[i] += shape.deltaPositions[i] * w;
            outNormals[i] += shape.deltaNormals[i] * w;
        }
    }
    if (!blended) return;
    for (std::size_t i = 0; i < count; ++i) outNormals[i] = outNormals[i].Normalized();
}

}  // namespace Engine
