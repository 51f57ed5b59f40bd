#pragma once
// One point where two colliders touch, as seen from one of them.
#include "engine/math/Vector3.h"

namespace Engine {

struct ContactPoint {
    Vector3 point;            ///< world position on the other collider's surface
    Vector3 normal;           ///< unit normal pointing from the other collider towards this one
    float separation = 0.0f;  ///< distance between the surfaces; negative while they overlap
};

}  // namespace Engine
