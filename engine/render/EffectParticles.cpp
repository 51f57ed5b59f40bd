/*
 * Staggers the births evenly over one lifetime and reuses each index with fmod, so after the first
 * lifetime Append adds Count spheres per call.
 */
#include "engine/render/EffectParticles.h"

#include <cmath>

namespace Engine {

namespace {

constexpr float GoldenAngle = 2.39996323f;  // radians between neighbouring directions
constexpr float Spread = 0.6f;              // sideways share of a direction

}  // namespace

void EffectParticles::Append(Vector3 origin, float time, std::vector<Vector4>& out) {
    for (int i = 0; i < Count; ++i) {
        const float born = Lifetime * static_cast<float>(i) / Count;
        if (time < born) continue;  // not emitted yet
        // At time 1.0, particle 12 was born at 0.4 and has age 0.6: it is 1.5 from the origin with
        // radius 0.06.
        const float age = std::fmod(time - born, Lifetime);
        const float angle = GoldenAngle * static_cast<float>(i);
        const Vector3 direction =
            Vector3(Spread * std::cos(angle), 1.0f, Spread * std::sin(angle)).Normalized();
        const Vector3 centre = origin + direction * (Speed * age);
        const float radius = StartRadius * (1.0f - 2.0f / 3.0f * age / Lifetime);
        out.push_back({centre.x, centre.y, centre.z, radius});
    }
}

}  // namespace Engine
