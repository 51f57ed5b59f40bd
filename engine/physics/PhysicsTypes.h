#pragma once
// Registers the physics components with the content type registry, so that templates can place colliders
// and bodies. A MeshCollider's mesh is given from code (the level builds its ground mesh).
//
//   Engine::RegisterPhysicsTypes(Engine::TypeRegistry::Global());
namespace Engine {

class TypeRegistry;

/// Registers Collider, BoxCollider, SphereCollider, CapsuleCollider, MeshCollider, Rigidbody.
void RegisterPhysicsTypes(TypeRegistry& registry);

}  // namespace Engine
