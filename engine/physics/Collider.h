#pragma once
// Base of the physics shapes: a solid or trigger volume on a scene object.
//
//   auto* box = go->AddComponent<Engine::BoxCollider>();
//   box->SetSize({2, 1, 2});
//   box->SetIsTrigger(true);    // overlaps call OnTriggerEnter/Stay/Exit instead of colliding
//
// A collider takes part in the physics world while it is enabled and its object is
// active. It belongs to the nearest enabled Rigidbody on its object or an ancestor
// (its attached body); without one it is static and follows its transform.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

class btCollisionShape;
class btCollisionObject;
class btRigidBody;

namespace Engine {

class TypeRegistry;

class Rigidbody;
class PhysicsWorld;

class Collider : public Behaviour {
public:
    /// Registers the component with the type registry.
    static void RegisterType(TypeRegistry& registry);

    ~Collider() override;

    /// True for a trigger volume: reports overlaps, pushes nothing.
    bool isTrigger() const { return _isTrigger; }
    void SetIsTrigger(bool trigger);
    /// Centre of the shape in the object's local space.
    Vector3 center() const { return _center; }
    void SetCenter(Vector3 center);
    /// The enabled Rigidbody this collider moves with, or nullptr when it is static.
    Rigidbody* attachedRigidbody() const;

    /// Appends the collider's surface as world-space triangles (three points each); false if it has none.
    virtual bool AppendTriangles(std::vector<Vector3>& out) const = 0;

protected:
    Collider();
    /// The Bullet shape for the given accumulated scale, or nullptr (after a warning) when it is invalid.
    virtual std::unique_ptr<btCollisionShape> MakeShape(Vector3 scale) const = 0;
    /// Call when a shape parameter changed: the shape is rebuilt before the next step.
    void MarkShapeChanged();
    /// Warns once per bad value, naming the object.
    void WarnInvalid(const char* what) const;

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class PhysicsWorld;
    friend class ContactTracker;

    bool _isTrigger = false;
    Vector3 _center;

    // Run-time state kept by the PhysicsWorld.
    Ref<Rigidbody> _attached;
    std::unique_ptr<btCollisionShape> _shape;
    std::unique_ptr<btCollisionObject> _probe;  // detection copy, in the contact world
    std::unique_ptr<btRigidBody> _solid;        // static or kinematic body in the dynamics world
    Vector3 _shapeScale;
    uint8_t _role = 0;  // PhysicsWorld::Role
    bool _registered = false;
    bool _shapeDirty = true;
};

}  // namespace Engine
