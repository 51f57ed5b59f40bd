/*
 * Answers for the other collider of a contact, or for the one a ray hit, by asking that collider
 * on each call, so its pointer must be set and still alive.
 */
#include "engine/physics/Collision.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RaycastHit.h"

namespace Engine {

GameObject& Collision::gameObject() const {
    return _other->gameObject();
}
Transform& Collision::transform() const {
    return _other->transform();
}
Rigidbody* Collision::rigidbody() const {
    return _other->attachedRigidbody();
}

Transform& RaycastHit::transform() const {
    return collider->transform();
}
Rigidbody* RaycastHit::rigidbody() const {
    return collider->attachedRigidbody();
}

}  // namespace Engine
