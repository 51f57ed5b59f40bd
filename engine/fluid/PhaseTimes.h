#pragma once
// Wall-clock seconds a fluid solver spent in each phase of its steps, for profiling.
//
//   solver.ResetPhaseTimes();  solver.Step(dt);  double t = solver.Times().density;

namespace Engine::Fluid {

struct PhaseTimes {
    double emission = 0.0;    ///< emitters adding particles
    double neighbours = 0.0;  ///< cell sort, reordering and neighbour lists
    double density = 0.0;     ///< the density iterations
    double collisions = 0.0;  ///< pushing out of solid colliders (with the prediction) and the contact report
    double viscosity = 0.0;   ///< velocity update, friction, viscosity and cohesion
    int steps = 0;            ///< Step calls timed

    /// Sum of all phases.
    double Total() const { return emission + neighbours + density + collisions + viscosity; }
};

}  // namespace Engine::Fluid
