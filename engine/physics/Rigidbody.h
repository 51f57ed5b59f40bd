#pragma once
// Puts its object (and the colliders on it and its descendants) under physics control.
//
//   auto* body = crate->AddComponent<Engine::Rigidbody>();
//   body->SetMass(2.0f);               // dynamic: Bullet moves the transform
//   player->AddComponent<Engine::Rigidbody>()->SetIsKinematic(true);  // the transform moves the body
//
// A dynamic body is simulated from the solid colliders attached to it and writes its
// pose back into the transform after every physics step; a kinematic one follows its
// transform and pushes dynamic bodies. A disabled Rigidbody counts as absent.
#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

class btRigidBody;
class btCompoundShape;

namespace Engine {

class TypeRegistry;

class PhysicsWorld;

class Rigidbody final : public Behaviour {
public:
    /// Registers the component with the type registry.
    static void RegisterType(TypeRegistry& registry);

    Rigidbody();
    ~Rigidbody() override;

    /// Moved by its transform instead of by forces and contacts.
    bool isKinematic() const { return _isKinematic; }
    void SetIsKinematic(bool kinematic);
    /// Mass in kilograms; must be positive.
    float mass() const { return _mass; }
    void SetMass(float mass);
    /// Whether the world's gravity accelerates it.
    bool useGravity() const { return _useGravity; }
    void SetUseGravity(bool use);

    /// Linear velocity in metres per second (zero for kinematic bodies).
    Vector3 velocity() const;
    void SetVelocity(Vector3 velocity);
    /// Adds an impulse (mass times velocity change) at the centre, now.
    void AddImpulse(Vector3 impulse);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class PhysicsWorld;

    bool _isKinematic = false;
    float _mass = 1.0f;
    bool _useGravity = true;

    // Run-time state kept by the PhysicsWorld.
    std::unique_ptr<btCompoundShape> _compound;
    std::unique_ptr<btRigidBody> _body;
    Vector3 _writtenPosition;  // pose written back last step, to notice teleports
    Quaternion _writtenRotation;
    bool _registered = false;
    bool _inWorld = false;
};

}  // namespace Engine
