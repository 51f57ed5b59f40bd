/*
 * Keeps the solver and collider lists, and steps the solvers by index so the list may change
 * meanwhile.
 */
#include "engine/fluid/FluidSystem.h"

#include <algorithm>

#include "engine/core/Runtime.h"
#include "engine/fluid/FluidSolver.h"

namespace Engine {

FluidSystem* FluidSystem::Current() {
    Runtime* runtime = Runtime::Current();
    return runtime ? &runtime->Service<FluidSystem>() : nullptr;
}

void FluidSystem::FixedStep(float dt) {
    // A solver disabled by a listener during the loop leaves a hole that is skipped.
    for (size_t i = 0; i < _solvers.size(); ++i) {
        // The size is read again each turn, so a solver added during the loop is stepped in this
        // same pass.
        if (FluidSolver* solver = _solvers[i]) solver->StepSimulation(dt);
    }
    std::erase(_solvers, nullptr);
}

void FluidSystem::AddSolver(FluidSolver* solver) {
    if (std::find(_solvers.begin(), _solvers.end(), solver) == _solvers.end()) _solvers.push_back(solver);
}

// Leaves a null instead of erasing, so a running FixedStep skips no solver.
void FluidSystem::RemoveSolver(FluidSolver* solver) {
    std::replace(_solvers.begin(), _solvers.end(), solver, static_cast<FluidSolver*>(nullptr));
}

void FluidSystem::AddCollider(FluidCollider* collider) {
    if (std::find(_colliders.begin(), _colliders.end(), collider) == _colliders.end())
        _colliders.push_back(collider);
}

// Erases at once and shifts later entries, so a loop over Colliders() must not remove one.
void FluidSystem::RemoveCollider(FluidCollider* collider) {
    std::erase(_colliders, collider);
}

}  // namespace Engine
