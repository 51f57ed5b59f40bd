/*
 * Builds the character's mesh in code. A lathed shell gets two eyes appended, the normals are
 * recomputed, and two target functions then map each finished vertex to its place in the
 * open-mouthed and the fat shape. Both targets are measured from the same resting positions, so
 * all geometry must be in place before them.
 */
#include "engine/graphics/CharacterMeshes.h"

#include <cmath>

#include "engine/graphics/Primitives.h"
#include "engine/math/Scalar.h"

namespace Engine {

namespace {

constexpr float BodyHeight = 1.8f;
constexpr float BodyRadius = 0.55f;
constexpr float MouthHeight = 1.18f;
constexpr Color MouthColor{0.45f, 0.08f, 0.1f, 1.0f};
constexpr Color Black{0.06f, 0.05f, 0.05f, 1.0f};

// Smooth bump: 1 at 0, falling to 0 at |x| >= 1.
float Bump(float x) {
    x = std::fabs(x);
    return x >= 1.0f ? 0.0f : (1.0f - x * x) * (1.0f - x * x);
}

// The bean: a squashed sphere with a slightly wider bottom, from y = 0 to BodyHeight.
Mesh BodyShell() {
    constexpr int rings = 40;
    std::vector<Primitives::ProfilePoint> profile;
    for (int k = 0; k <= rings; ++k) {
        // The angle runs from -90 to 90 degrees, so y goes from 0 to 1.8; at mid-height widen is
        // 1.06 and r about 0.583.
        const float angle = Scalar::PI * (static_cast<float>(k) / rings - 0.5f);
        const float y = BodyHeight * 0.5f * (1.0f + std::sin(angle));
        const float widen = 1.0f + 0.12f * (1.0f - y / BodyHeight);
        // The end radii are set to exactly 0 because the float cosine there isn't, and Lathe needs
        // 0 for a pole.
        const float r = (k == 0 || k == rings) ? 0.0f : BodyRadius * std::cos(angle) * widen;
        profile.push_back({r, y, {std::cos(angle), std::sin(angle)}});
    }
    Mesh shell = Primitives::Lathe(profile, 48);
    shell.SetColor(Color::White());
    return shell;
}

Vector3 MouthOpenTarget(Vector3 p) {
    // Without this test the back of the body would be pushed at the same x and y.
    if (p.z <= 0.0f) return p;
    const float weight = Bump(p.x / 0.2f) * Bump((p.y - MouthHeight) / 0.14f);
    return p + Vector3(0.0f, 0.0f, -0.22f * weight);
}

Vector3 FatTarget(Vector3 p) {
    const Vector3 radial = Vector3(p.x, 0.0f, p.z).Normalized();
    // The bulge peaks at y = 0.65 and fades out at 1.4, just below the eye centres.
    const float weight = Bump((p.y - 0.65f) / 0.75f);
    return p + radial * (0.35f * weight) + Vector3(0.0f, 0.0f, 0.08f * weight);
}

std::vector<Vector3> Targets(const Mesh& mesh, Vector3 (*target)(Vector3)) {
    std::vector<Vector3> result;
    result.reserve(mesh.positions.size());
    for (const Vector3& p : mesh.positions) result.push_back(target(p));
    return result;
}

}  // namespace

Mesh CharacterMeshes::Body() {
    Mesh body = BodyShell();
    const Mesh eye = Primitives::Sphere(0.07f, 12, 8);
    for (float side : {-1.0f, 1.0f}) {
        const Vector3 at(side * 0.18f, 1.42f, 0.47f);
        body.Append(eye, Matrix4::TRS(at, Quaternion::Identity(), {1.0f, 1.3f, 0.7f}), Black);
    }
    body.RecalculateNormals();
    // The mouth is painted where the open shape dents the face, so it reads closed and open alike.
    const std::vector<Vector3> open = Targets(body, MouthOpenTarget);
    // The order of these two calls must match MouthOpenShape and FatnessShape.
    body.AddBlendShape("MouthOpen", open);
    body.AddBlendShape("Fatness", Targets(body, FatTarget));
    for (int i = 0; i < body.VertexCount(); ++i) {
        // Squared 0.004 is a shift of about 0.063, so only vertices with a weight above roughly
        // 0.29 are painted.
        if ((open[i] - body.positions[i]).SqrMagnitude() > 0.004f) body.colors[i] = MouthColor;
    }
    return body;
}

}  // namespace Engine
