/*
 * Runs two Bullet worlds side by side: one simulates bodies, the other holds a probe for each
 * collider that has a shape and serves ray casts and contact tests. Registration mostly sets
 * _dirty; Refresh later settles which body a collider belongs to and rebuilds the compounds.
 * FixedStep then carries poses from transforms into Bullet, steps, carries them back and places
 * the probes, in that order. Both worlds keep raw pointers to objects owned by colliders and
 * bodies, so these must leave their world before they are freed.
 */
#include "engine/physics/PhysicsWorld.h"

#include <btBulletDynamicsCommon.h>

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/physics/BulletConvert.h"
#include "engine/physics/Collider.h"
#include "engine/physics/ContactTracker.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Rigidbody.h"

namespace Engine {
namespace {

// Bullet's default pools hold 4,096 contact manifolds and pair algorithms (about 5 MB, cleared when made),
// which made the frame that creates the world, a level's first, several milliseconds long; a level has a few
// dozen pairs at most, and a pool that runs out falls back to the heap.
btDefaultCollisionConstructionInfo SmallPools() {
    btDefaultCollisionConstructionInfo info;
    info.m_defaultMaxPersistentManifoldPoolSize = 512;
    info.m_defaultMaxCollisionAlgorithmPoolSize = 512;
    return info;
}

}  // namespace

// Member order matters: members are destroyed in reverse, so each world goes before the
// dispatcher, broadphase and configuration it points to.
struct PhysicsWorld::Bullet {
    btDefaultCollisionConfiguration config{SmallPools()};
    btCollisionDispatcher dispatcher{&config};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld dynamics{&dispatcher, &broadphase, &solver, &config};
    // Detection copies of every collider, placed at their transforms after each step.
    btCollisionDispatcher probeDispatcher{&config};
    btDbvtBroadphase probeBroadphase;
    btCollisionWorld probes{&probeDispatcher, &probeBroadphase, &config};
};

namespace {

// What a collider is in the dynamics world.
enum Role : uint8_t { kNone, kStatic, kKinematic, kCompoundChild };
// Probe groups: static probes only pair with probes that move with a body.
constexpr int kStaticProbe = 1;
constexpr int kMovingProbe = 2;

// Scale is left out because the shape is already built at the object's scale; the centre offset
// does go through the full transform.
btTransform PoseOf(const Collider& c) {
    const Transform& t = c.transform();
    return ToBullet(t.rotation(), t.TransformPoint(c.center()));
}

// Takes the nearest enabled body from the collider's own object up to the root; a disabled one is
// passed over and the search goes on above it.
Rigidbody* FindBody(const Collider& c) {
    for (Transform* t = &c.transform(); t; t = t->parent()) {
        Rigidbody* body = t->gameObject().GetComponent<Rigidbody>();
        if (body && body->isActiveAndEnabled()) return body;
    }
    return nullptr;
}

Role RoleOf(const Collider& c, const Rigidbody* body) {
    if (c.isTrigger()) return kNone;
    if (!body) return kStatic;
    // A mesh under a dynamic body gets a kinematic solid of its own, so it adds nothing to the
    // body's compound or inertia.
    if (body->isKinematic() || dynamic_cast<const MeshCollider*>(&c)) return kKinematic;
    return kCompoundChild;
}

// Ray-cast callbacks that see only colliders of the wanted layers (and triggers when asked).
struct RayFilter {
    int layerMask;
    TriggerQuery triggers;
    bool Accepts(const btBroadphaseProxy* proxy) const {
        auto* c = static_cast<const Collider*>(
            static_cast<btCollisionObject*>(proxy->m_clientObject)->getUserPointer());
        if (triggers == TriggerQuery::Ignore && c->isTrigger()) return false;
        return (layerMask & (1 << c->gameObject().layer())) != 0;
    }
};
struct ClosestRay final : btCollisionWorld::ClosestRayResultCallback {
    ClosestRay(const btVector3& from, const btVector3& to, RayFilter f)
        : ClosestRayResultCallback(from, to), filter(f) {}
    // Replaces Bullet's group and mask test. A ray has group 1 by default and a static probe
    // accepts only group 2 (1 & 2 = 0), so the base test would miss static colliders.
    bool needsCollision(btBroadphaseProxy* proxy) const override { return filter.Accepts(proxy); }
    RayFilter filter;
};
struct AllRay final : btCollisionWorld::AllHitsRayResultCallback {
    AllRay(const btVector3& from, const btVector3& to, RayFilter f)
        : AllHitsRayResultCallback(from, to), filter(f) {}
    bool needsCollision(btBroadphaseProxy* proxy) const override { return filter.Accepts(proxy); }
    RayFilter filter;
};

RaycastHit MakeHit(const btCollisionObject* object, const btVector3& point, const btVector3& normal,
                   float distance) {
    return {FromBullet(point), FromBullet(normal.normalized()), distance,
            static_cast<Collider*>(object->getUserPointer())};
}

}  // namespace

PhysicsWorld::PhysicsWorld() : _bt(std::make_unique<Bullet>()) {
    _contacts = std::make_unique<ContactTracker>(_bt->probes);
    _bt->dynamics.setGravity(ToBullet(_gravity));
}

PhysicsWorld::~PhysicsWorld() {
    // Unregister erases from the member lists, so the loops run over copies.
    for (Collider* c : std::vector<Collider*>(_colliders)) Unregister(*c);
    for (Rigidbody* b : std::vector<Rigidbody*>(_bodies)) Unregister(*b);
}

PhysicsWorld* PhysicsWorld::Current() {
    Runtime* runtime = Runtime::Current();
    return runtime ? &runtime->Service<PhysicsWorld>() : nullptr;
}

PhysicsWorld* PhysicsWorld::Existing() {
    Runtime* runtime = Runtime::Current();
    return runtime ? runtime->FindService<PhysicsWorld>() : nullptr;
}

void PhysicsWorld::SetGravity(Vector3 gravity) {
    _gravity = gravity;
    _bt->dynamics.setGravity(ToBullet(gravity));
}

void PhysicsWorld::Shutdown() {
    _shuttingDown = true;
}

void PhysicsWorld::FixedStep(float dt) {
    Refresh();
    PushPoses();
    // With zero substeps Bullet advances once by exactly dt, without its own accumulator, so the
    // poses read back belong to this step.
    _bt->dynamics.stepSimulation(dt, 0);
    PullPoses();
    PlaceProbes();
    _contacts->Update();
}

// --- registration -------------------------------------------------------------

void PhysicsWorld::Register(Collider& collider) {
    if (collider._registered) return;
    collider._registered = true;
    _colliders.push_back(&collider);
    collider._role = kNone;
    collider._attached = nullptr;
    _dirty = true;
}

void PhysicsWorld::Unregister(Collider& collider) {
    if (!collider._registered) return;
    collider._registered = false;
    _colliders.erase(std::find(_colliders.begin(), _colliders.end(), &collider));
    _contacts->Remove(collider, !_shuttingDown);
    Rigidbody* body = collider._attached.get();
    // The compound points at this collider's shape without owning it, so the child is taken out
    // now and not at the next Refresh. A body left without children leaves the world too.
    if (collider._role == kCompoundChild && body && body->_inWorld) {
        body->_compound->removeChildShape(collider._shape.get());
        if (body->_compound->getNumChildShapes() == 0) {
            _bt->dynamics.removeRigidBody(body->_body.get());
            body->_inWorld = false;
        }
    }
    RemoveSolid(collider);
    if (collider._probe && collider._probe->getBroadphaseHandle())
        _bt->probes.removeCollisionObject(collider._probe.get());
    collider._role = kNone;
    collider._attached = nullptr;
    _dirty = true;
}

void PhysicsWorld::Register(Rigidbody& body) {
    if (body._registered) return;
    // Written as a negation to catch NaN along with zero and negatives; Bullet would treat mass 0
    // as static.
    if (!(body._mass > 0.0f)) {
        Log::Warning("Rigidbody on '" + body.gameObject().name() + "': mass must be positive; using 1");
        body._mass = 1.0f;
    }
    body._registered = true;
    _bodies.push_back(&body);
    if (!body._body) {
        body._compound = std::make_unique<btCompoundShape>();
        btRigidBody::btRigidBodyConstructionInfo info(body._mass, nullptr, body._compound.get());
        body._body = std::make_unique<btRigidBody>(info);
    }
    _dirty = true;
}

void PhysicsWorld::Unregister(Rigidbody& body) {
    if (!body._registered) return;
    body._registered = false;
    _bodies.erase(std::find(_bodies.begin(), _bodies.end(), &body));
    if (body._inWorld) _bt->dynamics.removeRigidBody(body._body.get());
    body._inWorld = false;
    _dirty = true;
}

// --- attachment -------------------------------------------------------------

void PhysicsWorld::Refresh() {
    if (!_dirty) return;
    _dirty = false;
    // Bodies leave the world first because Reattach may free shapes their compounds still point
    // to. Colliders come before the rebuild, since RebuildBody gathers children by the roles and
    // attachments Reattach has stored.
    for (Rigidbody* body : _bodies) {
        if (body->_inWorld) _bt->dynamics.removeRigidBody(body->_body.get());
        body->_inWorld = false;
    }
    for (Collider* c : _colliders) Reattach(*c);
    for (Rigidbody* body : _bodies) RebuildBody(*body);
}

// Takes solid and probe out of their worlds before the shape they point at is freed. If MakeShape
// returns null there is no probe, and steps and ray casts pass the collider by.
void PhysicsWorld::RebuildShape(Collider& c) {
    RemoveSolid(c);
    if (c._probe && c._probe->getBroadphaseHandle()) _bt->probes.removeCollisionObject(c._probe.get());
    c._role = kNone;
    c._shapeDirty = false;
    c._shapeScale = AbsScale(c.transform().lossyScale());
    c._probe.reset();
    c._shape = c.MakeShape(c._shapeScale);
    if (!c._shape) return;
    c._probe = std::make_unique<btCollisionObject>();
    c._probe->setCollisionShape(c._shape.get());
    c._probe->setUserPointer(&c);
    c._probe->setCollisionFlags(btCollisionObject::CF_NO_CONTACT_RESPONSE);
}

void PhysicsWorld::Reattach(Collider& c) {
    Rigidbody* body = FindBody(c);
    bool rebuilt = c._shapeDirty;
    if (rebuilt) RebuildShape(c);
    if (!c._shape) {
        c._attached = body;
        return;
    }
    Role role = RoleOf(c, body);
    bool placed = c._probe->getBroadphaseHandle() != nullptr;
    if (!rebuilt && placed && body == c._attached.get() && role == c._role) return;
    c._attached = body;
    c._role = role;
    if (placed) _bt->probes.removeCollisionObject(c._probe.get());
    c._probe->setWorldTransform(PoseOf(c));
    // Bullet pairs two objects only if each one's group is in the other's mask. Static with static
    // gives 1 & 2 = 0, no pair; static with moving gives 2 & 2, and the moving side accepts all
    // groups. Both values are fixed on adding, so a placed probe is removed first.
    _bt->probes.addCollisionObject(c._probe.get(), body ? kMovingProbe : kStaticProbe,
                                   body ? btBroadphaseProxy::AllFilter : kMovingProbe);
    RemoveSolid(c);
    if (role != kStatic && role != kKinematic) return;
    btRigidBody::btRigidBodyConstructionInfo info(0.0f, nullptr, c._shape.get());
    info.m_startWorldTransform = PoseOf(c);
    c._solid = std::make_unique<btRigidBody>(info);
    if (role == kKinematic) {
        // Both settings come before addRigidBody, which reads them. A solid put to sleep would no
        // longer have its velocity derived from the poses PushPoses gives it.
        c._solid->setCollisionFlags(c._solid->getCollisionFlags() | btCollisionObject::CF_KINEMATIC_OBJECT);
        c._solid->setActivationState(DISABLE_DEACTIVATION);
    }
    _bt->dynamics.addRigidBody(c._solid.get());
}

void PhysicsWorld::RemoveSolid(Collider& c) {
    if (c._solid) _bt->dynamics.removeRigidBody(c._solid.get());
    c._solid.reset();
}

void PhysicsWorld::RebuildBody(Rigidbody& body) {
    if (body._isKinematic) return;
    auto compound = std::make_unique<btCompoundShape>();
    const Transform& t = body.transform();
    btTransform bodyPose = ToBullet(t.rotation(), t.position());
    // Children are stored relative to the body: with the body unrotated at (0, 2, 0), a collider
    // centred at (0, 3, 0) becomes a child at (0, 1, 0). The body's origin is its centre of mass.
    btTransform toBody = bodyPose.inverse();
    for (Collider* c : _colliders)
        if (c->_role == kCompoundChild && c->_attached.get() == &body)
            compound->addChildShape(toBody * PoseOf(*c), c->_shape.get());
    // The body must point at the new compound before the move frees the old one.
    body._body->setCollisionShape(compound.get());
    body._compound = std::move(compound);
    // With no solid child the body stays out of the world and its transform is left alone.
    if (body._compound->getNumChildShapes() == 0) return;
    btVector3 inertia(0, 0, 0);
    body._compound->calculateLocalInertia(body._mass, inertia);
    body._body->setMassProps(body._mass, inertia);
    body._body->updateInertiaTensor();
    body._body->setWorldTransform(bodyPose);
    body._body->setInterpolationWorldTransform(bodyPose);
    // Set before addRigidBody, which otherwise gives the body the world's gravity. The zero set
    // afterwards clears gravity left from a time when _useGravity was on, since the btRigidBody is
    // reused.
    body._body->setFlags(body._useGravity ? 0 : BT_DISABLE_WORLD_GRAVITY);
    _bt->dynamics.addRigidBody(body._body.get());
    if (!body._useGravity) body._body->setGravity(btVector3(0, 0, 0));
    body._body->activate(true);
    body._inWorld = true;
    body._writtenPosition = t.position();
    body._writtenRotation = t.rotation();
}

// --- poses --------------------------------------------------------------------

void PhysicsWorld::PushPoses() {
    for (Collider* c : _colliders)
        if (c->_solid) c->_solid->setWorldTransform(PoseOf(*c));
    for (Rigidbody* body : _bodies) {
        if (!body->_inWorld) continue;
        const Transform& t = body->transform();
        // A transform still at the pose last written was not moved, so Bullet's own pose stands.
        // Any difference is a teleport: the pose is replaced and the velocity kept.
        if (t.position() == body->_writtenPosition && t.rotation() == body->_writtenRotation) continue;
        btTransform pose = ToBullet(t.rotation(), t.position());
        body->_body->setWorldTransform(pose);
        body->_body->setInterpolationWorldTransform(pose);
        body->_body->activate(true);
    }
}

void PhysicsWorld::PullPoses() {
    for (Rigidbody* body : _bodies) {
        if (!body->_inWorld) continue;
        const btTransform& pose = body->_body->getWorldTransform();
        Transform& t = body->transform();
        t.SetPositionAndRotation(FromBullet(pose.getOrigin()), FromBullet(pose.getRotation()));
        // Read back from the transform and not from Bullet, because PushPoses compares what the
        // transform returns, which may differ by rounding.
        body->_writtenPosition = t.position();
        body->_writtenRotation = t.rotation();
    }
}

void PhysicsWorld::PlaceProbes() {
    for (Collider* c : _colliders) {
        if (!c->_probe) continue;
        // The shape is rebuilt only at the next Refresh, so this step still tests the old size.
        if (AbsScale(c->transform().lossyScale()) != c->_shapeScale) {
            c->_shapeDirty = true;
            _dirty = true;
        }
        c->_probe->setWorldTransform(PoseOf(*c));
    }
    _bt->probes.updateAabbs();
    _bt->probes.computeOverlappingPairs();
}

// --- queries ------------------------------------------------------------------

void PhysicsWorld::Raycast(Vector3 origin, Vector3 direction, float maxDistance, int layerMask,
                           TriggerQuery triggers, bool closestOnly, std::vector<RaycastHit>& out) {
    Vector3 dir = direction.Normalized();
    if (dir == Vector3::Zero() || maxDistance <= 0.0f) return;
    // Lets colliders added or changed since the last step be hit. Probes of objects that merely
    // moved stay where they were last placed.
    Refresh();
    btVector3 from = ToBullet(origin);
    btVector3 to = ToBullet(origin + dir * maxDistance);
    RayFilter filter{layerMask, triggers};
    if (closestOnly) {
        ClosestRay ray(from, to, filter);
        _bt->probes.rayTest(from, to, ray);
        // The hit fraction runs from 0 to 1 along the ray, so 0.25 of a 40-unit ray is a distance
        // of 10.
        if (ray.hasHit())
            out.push_back(MakeHit(ray.m_collisionObject, ray.m_hitPointWorld, ray.m_hitNormalWorld,
                                  ray.m_closestHitFraction * maxDistance));
        return;
    }
    AllRay ray(from, to, filter);
    _bt->probes.rayTest(from, to, ray);
    for (int i = 0; i < ray.m_collisionObjects.size(); ++i)
        out.push_back(MakeHit(ray.m_collisionObjects[i], ray.m_hitPointWorld[i], ray.m_hitNormalWorld[i],
                              ray.m_hitFractions[i] * maxDistance));
}

}  // namespace Engine
