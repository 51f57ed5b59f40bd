/*
 * Generates vertices, normals and triangles for the basic shapes. Round shapes describe half their
 * outline as a profile, with Arc supplying the curved parts, and Lathe spins it around the y axis;
 * Box and Plane write their vertices directly. Profiles must run from bottom to top, since Lathe's
 * triangle winding relies on it. Normals come from the shape's formula rather than from
 * RecalculateNormals, which would weld coincident vertices and round off the hard edges.
 */
#include "engine/graphics/Primitives.h"

#include <algorithm>
#include <cmath>

#include "engine/math/Scalar.h"

namespace Engine {

namespace {

// Adds the quad a-b-c-d (counter-clockwise seen from outside by the right-hand rule of Cross).
void AddQuad(Mesh& mesh, std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d) {
    mesh.indices.insert(mesh.indices.end(), {a, b, c, a, c, d});
}

// The angle runs from -PI/2 at the bottom to PI/2 at the top. Cosine at those ends is not exactly
// zero in float, so the radius is snapped to 0; Lathe recognises poles by an exact comparison.
Primitives::ProfilePoint Arc(float radius, float centreY, float angle) {
    const float r = std::fabs(angle) >= Scalar::PI * 0.5f - 1e-6f ? 0.0f : radius * std::cos(angle);
    return {r, centreY + radius * std::sin(angle), {std::cos(angle), std::sin(angle)}};
}

}  // namespace

// Each profile point becomes one row of vertices, poles included, so column j of point i is vertex
// i * segments + j. Fewer than 3 segments would enclose no volume, hence the clamp.
Mesh Primitives::Lathe(const std::vector<ProfilePoint>& profile, int segments) {
    segments = std::max(segments, 3);
    Mesh mesh;
    const auto columns = static_cast<std::uint32_t>(segments);
    for (const ProfilePoint& point : profile) {
        for (int j = 0; j < segments; ++j) {
            // Poles put each column's vertex halfway round so the fan triangles get a fair normal.
            const float turn = (static_cast<float>(j) + (point.radius == 0.0f ? 0.5f : 0.0f)) / segments;
            const float angle = turn * 2.0f * Scalar::PI;
            const float c = std::cos(angle);
            const float s = std::sin(angle);
            mesh.positions.push_back({point.radius * c, point.y, point.radius * s});
            mesh.normals.push_back(
                Vector3(point.normal.x * c, point.normal.y, point.normal.x * s).Normalized());
        }
    }
    for (std::size_t i = 0; i + 1 < profile.size(); ++i) {
        const ProfilePoint& lower = profile[i];
        const ProfilePoint& upper = profile[i + 1];
        if (lower.radius == upper.radius && lower.y == upper.y) continue;  // a hard edge, not a band
        const auto row = static_cast<std::uint32_t>(i) * columns;
        for (std::uint32_t j = 0; j < columns; ++j) {
            const std::uint32_t a = row + j;
            // The modulo joins the last column to the first without a duplicate seam. With 24
            // segments, i = 2 and j = 23, a = 71, b = 48, c = 95 and d = 72.
            const std::uint32_t b = row + (j + 1) % columns;
            const std::uint32_t c = a + columns;
            const std::uint32_t d = b + columns;
            // A band touching a pole needs one triangle per column, as the quad's other half would
            // have no area. Two poles in a row produce nothing.
            if (lower.radius > 0.0f && upper.radius > 0.0f) {
                AddQuad(mesh, a, c, d, b);
            } else if (upper.radius > 0.0f) {
                mesh.indices.insert(mesh.indices.end(), {a, c, d});
            } else if (lower.radius > 0.0f) {
                mesh.indices.insert(mesh.indices.end(), {a, c, b});
            }
        }
    }
    return mesh;
}

// Faces do not share vertices, so each corner exists three times, once per face normal. For size
// (1, 2, 1), h is (0.5, 1, 0.5) and the corner (1, -1, -1) lands at (0.5, -1, -0.5).
Mesh Primitives::Box(Vector3 size) {
    Mesh mesh;
    const Vector3 h = size * 0.5f;
    // Each face: normal n and edge directions u, v with Cross(u, v) == n.
    const Vector3 faces[6][3] = {
        {Vector3::Right(), Vector3::Up(), Vector3::Forward()},
        {Vector3::Left(), Vector3::Forward(), Vector3::Up()},
        {Vector3::Up(), Vector3::Forward(), Vector3::Right()},
        {Vector3::Down(), Vector3::Right(), Vector3::Forward()},
        {Vector3::Forward(), Vector3::Right(), Vector3::Up()},
        {Vector3::Back(), Vector3::Up(), Vector3::Right()},
    };
    for (const auto& face : faces) {
        const Vector3 n = face[0];
        const Vector3 u = face[1];
        const Vector3 v = face[2];
        const auto base = static_cast<std::uint32_t>(mesh.positions.size());
        const float corners[4][2] = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
        for (const auto& corner : corners) {
            Vector3 p = n + u * corner[0] + v * corner[1];
            mesh.positions.push_back(Vector3::Scale(p, h));
            mesh.normals.push_back(n);
        }
        AddQuad(mesh, base, base + 1, base + 2, base + 3);
    }
    return mesh;
}

Mesh Primitives::Sphere(float radius, int segments, int rings) {
    // One ring would join pole to pole and yield no triangles; two put an equator between them.
    rings = std::max(rings, 2);
    std::vector<ProfilePoint> profile;
    for (int k = 0; k <= rings; ++k) {
        profile.push_back(Arc(radius, 0.0f, Scalar::PI * (static_cast<float>(k) / rings - 0.5f)));
    }
    return Lathe(profile, segments);
}

Mesh Primitives::Capsule(float radius, float height, int segments, int capRings) {
    capRings = std::max(capRings, 1);
    // Distance of the cap centres from the origin: radius 0.5 and height 2 give 0.5, so the caps
    // end at -1 and 1. A height below the diameter gives 0 and the shape becomes a sphere.
    const float offset = std::max(height * 0.5f - radius, 0.0f);
    std::vector<ProfilePoint> profile;
    for (int k = 0; k <= capRings; ++k) {
        profile.push_back(
            Arc(radius, -offset, -Scalar::PI * 0.5f * (1.0f - static_cast<float>(k) / capRings)));
    }
    // Both caps include their equator, and the band between these two rows is the straight wall.
    // At offset 0 the rows coincide and Lathe skips the band.
    for (int k = 0; k <= capRings; ++k) {
        profile.push_back(Arc(radius, offset, Scalar::PI * 0.5f * static_cast<float>(k) / capRings));
    }
    return Lathe(profile, segments);
}

// Both rims are listed twice, once with the cap's normal and once with the wall's, which keeps the
// edges sharp.
Mesh Primitives::Cylinder(float radius, float height, int segments) {
    const float h = height * 0.5f;
    return Lathe({{0, -h, {0, -1}},
                  {radius, -h, {0, -1}},
                  {radius, -h, {1, 0}},
                  {radius, h, {1, 0}},
                  {radius, h, {0, 1}},
                  {0, h, {0, 1}}},
                 segments);
}

Mesh Primitives::Cone(float radius, float height, int segments) {
    const float h = height * 0.5f;
    // Perpendicular to the slope (-radius, height): radius 0.5 and height 1 give about (0.894,
    // 0.447).
    const Vector2 side = Vector2(height, radius).Normalized();
    return Lathe({{0, -h, {0, -1}}, {radius, -h, {0, -1}}, {radius, -h, side}, {0, h, side}}, segments);
}

Mesh Primitives::Plane(float width, float depth, int subdivisions) {
    subdivisions = std::max(subdivisions, 1);
    Mesh mesh;
    const int n = subdivisions + 1;
    for (int iz = 0; iz < n; ++iz) {
        for (int ix = 0; ix < n; ++ix) {
            const float x = (static_cast<float>(ix) / subdivisions - 0.5f) * width;
            const float z = (static_cast<float>(iz) / subdivisions - 0.5f) * depth;
            mesh.positions.push_back({x, 0.0f, z});
            mesh.normals.push_back(Vector3::Up());
        }
    }
    for (int iz = 0; iz < subdivisions; ++iz) {
        for (int ix = 0; ix < subdivisions; ++ix) {
            // With 2 subdivisions n is 3, so cell ix = 0, iz = 1 has a = 3 and uses vertices 3, 6,
            // 7 and 4.
            const auto a = static_cast<std::uint32_t>(iz * n + ix);
            // Along +z then +x: Cross(z, x) == +y.
            AddQuad(mesh, a, a + static_cast<std::uint32_t>(n), a + static_cast<std::uint32_t>(n) + 1, a + 1);
        }
    }
    return mesh;
}

}  // namespace Engine
