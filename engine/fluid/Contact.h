#pragma once
// One particle-collider contact of a fluid step.
//
//   for (const Engine::Fluid::Contact& c : solver.Contacts())
//       if (c.distance < 0.001f && solver.Colliders().Owner(c.colliderHandle) == me) { ... }
#include "engine/math/Vector3.h"

namespace Engine::Fluid {

struct Contact {
    float distance =
        0.0f;  ///< gap between the particle's surface and the collider's, metres; <= 0 when touching
    int particleSimplex = -1;  ///< particle-side body: an index into the solver's simplex list
    int colliderHandle = -1;   ///< collider-side body: an index into the collider table
    Vector3 normal;            ///< collider surface normal at the particle, world space
};

}  // namespace Engine::Fluid
