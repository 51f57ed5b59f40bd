#pragma once
// The result of a ray cast against the colliders of the physics world.
#include "engine/math/Vector3.h"

namespace Engine {

class Collider;
class Rigidbody;
class Transform;

struct RaycastHit {
    Vector3 point;                 ///< world position where the ray meets the surface
    Vector3 normal;                ///< surface normal there
    float distance = 0.0f;         ///< from the ray's origin to point
    Collider* collider = nullptr;  ///< what was hit (valid during the current frame)

    /// The hit collider's transform.
    Transform& transform() const;
    /// The body the hit collider is attached to, or nullptr.
    Rigidbody* rigidbody() const;
};

}  // namespace Engine
