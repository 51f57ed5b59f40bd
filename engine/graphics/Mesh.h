#pragma once
// CPU mesh data: indexed triangles with normals, optional vertex colours and blend shapes.
//
//   Engine::Mesh mesh = Engine::Primitives::Sphere(0.5f);
//   mesh.ApplyBlendShapes(weights, positions, normals);   // weights on the 0..100 scale
//
// Triangles are wound so that Cross(b - a, c - a) points out of the surface.
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Matrix4.h"
#include "engine/math/Vector3.h"

namespace Engine {

/// A named set of per-vertex offsets; weight 100 applies them fully.
struct BlendShape {
    std::string name;                     ///< e.g. "MouthOpen"
    std::vector<Vector3> deltaPositions;  ///< one per vertex
    std::vector<Vector3> deltaNormals;    ///< one per vertex
};

class Mesh {
public:
    /// Axis-aligned box around the vertex positions.
    struct Bounds {
        Vector3 min;  ///< smallest corner
        Vector3 max;  ///< largest corner
        Vector3 Center() const { return (min + max) * 0.5f; }
        Vector3 Size() const { return max - min; }
    };

    std::vector<Vector3> positions;       ///< vertex positions
    std::vector<Vector3> normals;         ///< unit vertex normals, one per position
    std::vector<Color> colors;            ///< vertex colours, one per position (white when empty)
    std::vector<std::uint32_t> indices;   ///< three per triangle
    std::vector<BlendShape> blendShapes;  ///< shapes by index

    Mesh();
    Mesh(const Mesh& other);  ///< the copy gets its own id
    Mesh(Mesh&& other) noexcept;
    Mesh& operator=(const Mesh& other);
    Mesh& operator=(Mesh&& other) noexcept;
    ~Mesh() = default;
    int VertexCount() const { return static_cast<int>(positions.size()); }
    int TriangleCount() const { return static_cast<int>(indices.size() / 3); }
    int BlendShapeCount() const { return static_cast<int>(blendShapes.size()); }
    /// Index of the blend shape with that name, or -1.
    int BlendShapeIndex(const std::string& shapeName) const;
    Bounds GetBounds() const;

    /// Unique for the life of the process; the renderer keys its GPU copies by it.
    std::uint64_t Id() const { return _id; }
    /// Grows each time MarkChanged is called, so uploaded copies know they are stale.
    std::uint32_t Version() const { return _version; }
    /// Call after editing the arrays.
    void MarkChanged() { ++_version; }

    /// Appends other's triangles, transformed, with every vertex tinted by tint. Blend shapes of other are
    /// dropped.
    void Append(const Mesh& other, const Matrix4& transform, Color tint = Color::White());
    /// Sets every vertex colour.
    void SetColor(Color color);
    /// Smooth normals from the triangles; vertices at the same position share one normal.
    void RecalculateNormals();
    /// Adds a blend shape whose full weight moves the vertices to target (normals follow smoothly).
    void AddBlendShape(const std::string& shapeName, const std::vector<Vector3>& target);
    /// Writes the blended vertices; weights are on the 0..100 scale, missing ones count as 0.
    void ApplyBlendShapes(std::span<const float> weights, std::span<Vector3> outPositions,
                          std::span<Vector3> outNormals) const;

private:
    std::uint64_t _id;
    std::uint32_t _version = 0;
};

}  // namespace Engine
