#pragma once
// The particles a playing ParticleEffect shows: a steady puff of small spheres that rise and spread from
// the effect's position and shrink as they age. They are a pure function of the effect's time, so a
// headless replay and a screenshot see the same puff; the frame renderer draws them in one batch.
//
//   spheres.clear();
//   Engine::EffectParticles::Append(effect.transform().position(), effect.time(), spheres);
#include <vector>

#include "engine/math/Vector3.h"
#include "engine/math/Vector4.h"

namespace Engine {

class EffectParticles {
public:
    static constexpr int Count = 24;             ///< particles alive at once in a running effect
    static constexpr float Lifetime = 0.8f;      ///< seconds from a particle's birth to its end
    static constexpr float Speed = 2.5f;         ///< distance travelled per second
    static constexpr float StartRadius = 0.12f;  ///< radius at birth; it shrinks to a third at the end

    /// Appends the spheres (centre xyz, radius w) of an effect at origin that has played for time seconds.
    static void Append(Vector3 origin, float time, std::vector<Vector4>& out);
};

}  // namespace Engine
