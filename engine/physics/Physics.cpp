/*
 * Passes static calls on to the current runtime's world. Without a world, ray casts find nothing,
 * gravity reads as the default and setting it does nothing.
 */
#include "engine/physics/Physics.h"

#include <algorithm>

#include "engine/physics/PhysicsWorld.h"

namespace Engine {

bool Physics::Raycast(Vector3 origin, Vector3 direction, RaycastHit& hit, float maxDistance, int layerMask,
                      TriggerQuery triggers) {
    PhysicsWorld* world = PhysicsWorld::Existing();
    if (!world) return false;
    std::vector<RaycastHit> hits;
    world->Raycast(origin, direction, maxDistance, layerMask, triggers, true, hits);
    // On a miss the caller's hit keeps its old value.
    if (hits.empty()) return false;
    hit = hits.front();
    return true;
}

std::vector<RaycastHit> Physics::RaycastAll(Vector3 origin, Vector3 direction, float maxDistance,
                                            int layerMask, TriggerQuery triggers) {
    std::vector<RaycastHit> hits;
    if (PhysicsWorld* world = PhysicsWorld::Existing())
        world->Raycast(origin, direction, maxDistance, layerMask, triggers, false, hits);
    // Bullet collects hits in the order it meets the shapes, not by distance.
    std::sort(hits.begin(), hits.end(),
              [](const RaycastHit& a, const RaycastHit& b) { return a.distance < b.distance; });
    return hits;
}

Vector3 Physics::gravity() {
    // Unlike Existing, which the ray casts use, Current is null just when there is no runtime.
    PhysicsWorld* world = PhysicsWorld::Current();
    return world ? world->gravity() : Vector3(0.0f, -9.81f, 0.0f);
}

void Physics::SetGravity(Vector3 gravity) {
    if (PhysicsWorld* world = PhysicsWorld::Current()) world->SetGravity(gravity);
}

}  // namespace Engine
