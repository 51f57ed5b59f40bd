/*
 * Runs the RegisterType functions of the solver, emitter and collider components on one registry,
 * in that order.
 */
#include "engine/fluid/FluidTypes.h"

#include "engine/fluid/FluidCollider.h"
#include "engine/fluid/FluidEmitter.h"
#include "engine/fluid/FluidSolver.h"

namespace Engine {

void RegisterFluidTypes(TypeRegistry& registry) {
    FluidSolver::RegisterType(registry);
    FluidEmitter::RegisterType(registry);
    FluidCollider::RegisterType(registry);
}

}  // namespace Engine
