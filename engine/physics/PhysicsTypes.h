#pragma once
// Registers the physics components with the content type registry, so that
// templates can place colliders and bodies and set their designer fields.
// A MeshCollider's mesh is given from code (the level builds its ground mesh).
namespace Engine {

class TypeRegistry;

/// Registers Collider (isTrigger, center), BoxCollider (size), SphereCollider (radius), CapsuleCollider
/// (radius, height, direction), MeshCollider and Rigidbody (isKinematic, mass, useGravity).
void RegisterPhysicsTypes(TypeRegistry& registry);

}  // namespace Engine
