#pragma once
// The runtime's physics service: the Bullet worlds, the registered colliders and
// bodies, and the contact callbacks. Made on first use by the first collider or body.
//
// Colliders and bodies are set up lazily, so a component configured right after it
// was added warns only about its final settings.
//
// One fixed step: colliders and bodies changed since the last step are re-attached,
// static and kinematic bodies take their transforms' poses, Bullet steps once by the
// fixed step, dynamic bodies write their poses back, then every collider's detection
// copy is placed at its transform and the overlapping pairs are tested exactly:
//
//  - a trigger pair: one of the two is a trigger and at least one is attached to a
//    Rigidbody; touching means overlapping (no margin);
//  - a collision pair: both solid and at least one attached to a non-kinematic body;
//    touching means within contactOffset.
//
// Pairs are diffed with the previous step: Enter once, Stay on every later step,
// Exit once. A collider that is disabled, deactivated or destroyed exits its pairs at
// once (both sides are told while it still exists); a pair that stops qualifying (a
// body turned kinematic or removed) exits on the next step. Callbacks go to the
// enabled behaviours of each collider's own object.
#include <memory>
#include <vector>

#include "engine/core/RuntimeService.h"
#include "engine/math/Vector3.h"
#include "engine/physics/Physics.h"

namespace Engine {

class Collider;
class ContactTracker;
class Rigidbody;

class PhysicsWorld final : public RuntimeService {
public:
    /// Distance at which two solid colliders count as touching.
    static constexpr float contactOffset = 0.02f;

    PhysicsWorld();
    ~PhysicsWorld() override;

    /// The current runtime's world, made on first use; nullptr without a runtime.
    static PhysicsWorld* Current();
    /// The current runtime's world if it exists.
    static PhysicsWorld* Existing();

    int Order() const override { return -100; }
    void FixedStep(float dt) override;
    void Shutdown() override;

    Vector3 gravity() const { return _gravity; }
    void SetGravity(Vector3 gravity);

    /// Adds hits along the ray to out (unsorted), after applying pending changes; see Physics::Raycast.
    void Raycast(Vector3 origin, Vector3 direction, float maxDistance, int layerMask, TriggerQuery triggers,
                 bool closestOnly, std::vector<RaycastHit>& out);

    // Registration, used by Collider and Rigidbody.
    void Register(Collider& collider);
    void Unregister(Collider& collider);
    void Register(Rigidbody& body);
    void Unregister(Rigidbody& body);
    /// Attachments or body settings changed: re-resolve before the next step.
    void MarkDirty() { _dirty = true; }

    /// Registered colliders (tests and tools).
    size_t colliderCount() const { return _colliders.size(); }

private:
    struct Bullet;

    void Refresh();
    void RebuildShape(Collider& collider);
    void Reattach(Collider& collider);
    void RebuildBody(Rigidbody& body);
    void RemoveSolid(Collider& collider);
    void PushPoses();
    void PullPoses();
    void PlaceProbes();

    std::unique_ptr<Bullet> _bt;
    std::unique_ptr<ContactTracker> _contacts;
    std::vector<Collider*> _colliders;
    std::vector<Rigidbody*> _bodies;
    Vector3 _gravity{0.0f, -9.81f, 0.0f};
    bool _dirty = false;
    bool _shuttingDown = false;
};

}  // namespace Engine
