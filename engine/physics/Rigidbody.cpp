/*
 * Holds a body's settings and passes them to Bullet. Changes to mass, gravity use or the kinematic
 * state only mark the world dirty and take effect at its next Refresh, while SetVelocity and
 * AddImpulse act on the btRigidBody at once and do nothing before registration has made it or
 * while the body is kinematic.
 */
#include "engine/physics/Rigidbody.h"

#include <btBulletDynamicsCommon.h>

#include "engine/content/TypeRegistry.h"
#include "engine/core/Log.h"
#include "engine/physics/BulletConvert.h"
#include "engine/physics/PhysicsWorld.h"

namespace Engine {

// Defined here because the unique_ptr members need Bullet's complete types to be destroyed.
Rigidbody::Rigidbody() = default;
Rigidbody::~Rigidbody() = default;

void Rigidbody::SetIsKinematic(bool kinematic) {
    if (_isKinematic == kinematic) return;
    _isKinematic = kinematic;
    if (PhysicsWorld* world = PhysicsWorld::Existing()) world->MarkDirty();
}

void Rigidbody::SetMass(float mass) {
    if (mass <= 0.0f) {
        Log::Warning("Rigidbody on '" + gameObject().name() + "': mass must be positive; keeping " +
                     std::to_string(_mass));
        return;
    }
    _mass = mass;
    if (PhysicsWorld* world = PhysicsWorld::Existing()) world->MarkDirty();
}

void Rigidbody::SetUseGravity(bool use) {
    if (_useGravity == use) return;
    _useGravity = use;
    if (PhysicsWorld* world = PhysicsWorld::Existing()) world->MarkDirty();
}

Vector3 Rigidbody::velocity() const {
    return _body && !_isKinematic ? FromBullet(_body->getLinearVelocity()) : Vector3::Zero();
}

void Rigidbody::SetVelocity(Vector3 velocity) {
    if (!_body || _isKinematic) return;
    _body->setLinearVelocity(ToBullet(velocity));
    // A sleeping body would keep its new velocity without moving.
    _body->activate(true);
}

void Rigidbody::AddImpulse(Vector3 impulse) {
    if (!_body || _isKinematic) return;
    _body->applyCentralImpulse(ToBullet(impulse));
    _body->activate(true);
}

void Rigidbody::OnEnable() {
    if (PhysicsWorld* world = PhysicsWorld::Current()) world->Register(*this);
}

void Rigidbody::OnDisable() {
    // Existing and not Current, so that disabling a body never creates a world.
    if (PhysicsWorld* world = PhysicsWorld::Existing()) world->Unregister(*this);
}

void Rigidbody::RegisterType(TypeRegistry& registry) {
    registry.Component<Rigidbody>("Rigidbody")
        .Field("isKinematic", &Rigidbody::_isKinematic)
        .Field("mass", &Rigidbody::_mass)
        .Field("useGravity", &Rigidbody::_useGravity)
        .Method("SetIsKinematic", &Rigidbody::SetIsKinematic);
}

}  // namespace Engine
