#pragma once
// Queries and settings of the current runtime's physics world.
//
//   Engine::RaycastHit hit;
//   if (Engine::Physics::Raycast(eye, Vector3::Down(), hit, 10.0f)) Land(hit.point);
#include <vector>

#include "engine/physics/RaycastHit.h"

namespace Engine {

/// Whether ray casts report trigger colliders.
enum class TriggerQuery { Ignore, Collide };

class Physics {
public:
    /// Layer mask that accepts every layer.
    static constexpr int AllLayers = -1;

    /// Closest collider along the ray within maxDistance whose object's layer is in layerMask.
    static bool Raycast(Vector3 origin, Vector3 direction, RaycastHit& hit, float maxDistance = 1e6f,
                        int layerMask = AllLayers, TriggerQuery triggers = TriggerQuery::Collide);
    /// Every collider along the ray, nearest first.
    static std::vector<RaycastHit> RaycastAll(Vector3 origin, Vector3 direction, float maxDistance = 1e6f,
                                              int layerMask = AllLayers,
                                              TriggerQuery triggers = TriggerQuery::Collide);
    /// Acceleration of dynamic bodies that use gravity (default 0, -9.81, 0).
    static Vector3 gravity();
    static void SetGravity(Vector3 gravity);
};

}  // namespace Engine
