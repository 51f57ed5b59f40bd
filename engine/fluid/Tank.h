#pragma once
// An open box of solid walls on a solid ground plane, for test scenes, benchmarks and demos.
//
//   Engine::Fluid::Tank tank = Engine::Fluid::AddTank(solver, {0, 0, 0}, {0.6f, 0.5f, 0.6f});
//   // tank.floor is the ground plane's handle, tank.walls the four wall handles
#include <array>

#include "engine/fluid/Solver.h"

namespace Engine::Fluid {

/// Collider handles of a tank.
struct Tank {
    int floor = -1;              ///< the ground plane through the tank's base
    std::array<int, 4> walls{};  ///< -x, +x, -z, +z walls
};

/// Adds a tank whose inner space spans base.x +- innerHalf.x, base.y .. base.y + 2 innerHalf.y, base.z +-
/// innerHalf.z.
Tank AddTank(Solver& solver, Vector3 base, Vector3 innerHalf, float wallThickness = 0.1f);

}  // namespace Engine::Fluid
