/*
 * Registers the physics components in one call. Collider goes first, so the base is already known
 * when the box, capsule and mesh types name it through Inherit<Collider>.
 */
#include "engine/physics/PhysicsTypes.h"

#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Collider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"

namespace Engine {

void RegisterPhysicsTypes(TypeRegistry& registry) {
    Collider::RegisterType(registry);
    BoxCollider::RegisterType(registry);
    SphereCollider::RegisterType(registry);
    CapsuleCollider::RegisterType(registry);
    MeshCollider::RegisterType(registry);
    Rigidbody::RegisterType(registry);
}

}  // namespace Engine
