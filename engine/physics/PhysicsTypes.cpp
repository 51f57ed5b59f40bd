/*
 * Describes the colliders and the rigid body to the type registry by name, with pointers to their
 * fields. The pointers lead to the data members themselves, so a value written through them
 * bypasses setters such as SetIsTrigger.
 */
#include "engine/physics/PhysicsTypes.h"

#include "engine/content/TypeRegistry.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"

namespace Engine {

void RegisterPhysicsTypes(TypeRegistry& registry) {
    // A new collider starts with its shape marked dirty, so a centre or size written before the
    // first refresh is picked up without a setter call.
    registry.Component<Collider>("Collider")
        .Field("isTrigger", &Collider::_isTrigger)
        .Field("center", &Collider::_center)
        .Method("SetEnabled", &Behaviour::SetEnabled);
    registry.Component<BoxCollider>("BoxCollider").Inherit<Collider>().Field("size", &BoxCollider::_size);
    registry.Component<SphereCollider>("SphereCollider")
        .Inherit<Collider>()
        .Field("radius", &SphereCollider::_radius);
    registry.Enum<CapsuleCollider::Direction>("CapsuleDirection", {{"X", CapsuleCollider::Direction::X},
                                                                   {"Y", CapsuleCollider::Direction::Y},
                                                                   {"Z", CapsuleCollider::Direction::Z}});
    registry.Component<CapsuleCollider>("CapsuleCollider")
        .Inherit<Collider>()
        .Field("radius", &CapsuleCollider::_radius)
        .Field("height", &CapsuleCollider::_height)
        .Field("direction", &CapsuleCollider::_direction);
    registry.Component<MeshCollider>("MeshCollider").Inherit<Collider>();
    // A mass that isn't positive is replaced by 1 when the body registers with the world.
    registry.Component<Rigidbody>("Rigidbody")
        .Field("isKinematic", &Rigidbody::_isKinematic)
        .Field("mass", &Rigidbody::_mass)
        .Field("useGravity", &Rigidbody::_useGravity)
        .Method("SetIsKinematic", &Rigidbody::SetIsKinematic);
}

}  // namespace Engine
