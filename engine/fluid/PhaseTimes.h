#pragma once
// Wall-clock seconds a fluid solver spent in each phase of its steps, for profiling.
//
//   solver.ResetPhaseTimes();  solver.Step(dt);  double t = solver.Times().density;

namespace Engine::Fluid {

struct PhaseTimes {
    double emission = 0.0;    ///< emitters adding particles
    double neighbours = 0.0;  ///< cell sort, reordering and neighbour lists
    double density = 0.0;     ///< the density iterations, the last with the velocity update and friction
    double collisions = 0.0;  ///< the first substep's prediction, with its push out of solid colliders
    double viscosity = 0.0;   ///< viscosity and cohesion, with the next prediction or the contact report
    int steps = 0;            ///< Step calls timed

    /// Sum of all phases.
    double Total() const { return emission + neighbours + density + collisions + viscosity; }
};

}  // namespace Engine::Fluid
