/*
 * Holds what the collider shapes share: trigger flag, centre and their link to the physics world.
 * Enabling registers the collider there and disabling unregisters it; setters only mark state
 * dirty, and the world picks up the change later.
 */
#include "engine/physics/Collider.h"

#include <btBulletDynamicsCommon.h>

#include "engine/content/TypeRegistry.h"
#include "engine/core/Log.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

namespace Engine {

// Defined here, where the Bullet types held by unique_ptr are complete.
Collider::Collider() = default;
Collider::~Collider() = default;

Rigidbody* Collider::attachedRigidbody() const {
    return _attached.get();
}

void Collider::SetIsTrigger(bool trigger) {
    if (_isTrigger == trigger) return;
    // The geometry stays the same, so _shapeDirty is left alone and only the world is marked.
    _isTrigger = trigger;
    if (PhysicsWorld* world = PhysicsWorld::Existing()) world->MarkDirty();
}

void Collider::SetCenter(Vector3 center) {
    _center = center;
    MarkShapeChanged();
}

void Collider::MarkShapeChanged() {
    // Set even when no world exists, so the change is not lost.
    _shapeDirty = true;
    if (PhysicsWorld* world = PhysicsWorld::Existing()) world->MarkDirty();
}

void Collider::WarnInvalid(const char* what) const {
    Log::Warning("Collider on '" + gameObject().name() + "': " + what + "; it takes no part in physics");
}

void Collider::OnEnable() {
    if (PhysicsWorld* world = PhysicsWorld::Current()) world->Register(*this);
}

void Collider::OnDisable() {
    if (PhysicsWorld* world = PhysicsWorld::Existing()) world->Unregister(*this);
}

void Collider::RegisterType(TypeRegistry& registry) {
    registry.Component<Collider>("Collider")
        .Field("isTrigger", &Collider::_isTrigger)
        .Field("center", &Collider::_center)
        .Method("SetEnabled", &Behaviour::SetEnabled);
}

}  // namespace Engine
