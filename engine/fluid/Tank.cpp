/*
 * Builds the tank in the solver's own collider table from one ground plane and four wall boxes,
 * leaving the top open. Each collider is added first and then posed through the handle that Add
 * returned.
 */
#include "engine/fluid/Tank.h"

namespace Engine::Fluid {

Tank AddTank(Solver& solver, Vector3 base, Vector3 innerHalf, float wallThickness) {
    ColliderTable& colliders = solver.Colliders();
    Tank tank;
    tank.floor = colliders.Add(ColliderShape::Plane(), true, nullptr);
    colliders.SetPose(tank.floor, {base, Quaternion::Identity(), Vector3::One()});
    float t = 0.5f * wallThickness;
    // Walls reach one thickness below the ground, so nothing is pushed under their bottom face.
    float height = innerHalf.y + t;
    Vector3 centre = base + Vector3(0.0f, innerHalf.y - t, 0.0f);
    const Vector3 offsets[4] = {{-(innerHalf.x + t), 0, 0},
                                {innerHalf.x + t, 0, 0},
                                {0, 0, -(innerHalf.z + t)},
                                {0, 0, innerHalf.z + t}};
    // The x walls run two half thicknesses past the inner space to close the corners. With
    // innerHalf.z 0.6 and wallThickness 0.1, t is 0.05, so they reach z 0.7, the outer face of the
    // z walls.
    const Vector3 halves[4] = {{t, height, innerHalf.z + 2 * t},
                               {t, height, innerHalf.z + 2 * t},
                               {innerHalf.x, height, t},
                               {innerHalf.x, height, t}};
    for (int w = 0; w < 4; ++w) {
        tank.walls[static_cast<size_t>(w)] = colliders.Add(ColliderShape::Box(halves[w]), true, nullptr);
        colliders.SetPose(tank.walls[static_cast<size_t>(w)],
                          {centre + offsets[w], Quaternion::Identity(), Vector3::One()});
    }
    return tank;
}

}  // namespace Engine::Fluid
