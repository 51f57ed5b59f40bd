#pragma once
// Creation settings of a fluid solver, with defaults for a water-like fluid.
//
//   Engine::Fluid::SolverSettings honey;
//   honey.particleRadius = 0.05f;  honey.viscosity = 0.6f;  honey.substeps = 2;
//   Engine::Fluid::Solver solver(honey);
#include "engine/math/Vector3.h"

namespace Engine::Fluid {

struct SolverSettings {
    float particleRadius = 0.025f;        ///< metres; particles rest two radii apart
    float restDensity = 1000.0f;          ///< kg per cubic metre
    Vector3 gravity{0.0f, -9.81f, 0.0f};  ///< metres per second squared
    int substeps = 1;                     ///< substeps per Step call
    int iterations = 5;                   ///< Jacobi density iterations per substep
    float smoothingFactor = 2.0f;         ///< kernel radius in particle spacings (two radii)
    float relaxation = 0.01f;             ///< softens the density constraint (no unit); larger is softer
    float viscosity = 0.05f;  ///< blend of each velocity towards its neighbours' mean per substep, 0..1
    float cohesion = 0.0f;    ///< pull between neighbours, metres per second squared at full weight
    float tensileStrength =
        1e-4f;  ///< artificial pressure pushing apart particles that clump closer than tensileDistance
    float tensileDistance = 0.8f;  ///< closest comfortable distance, as a fraction of the particle spacing
    float friction = 0.3f;         ///< share of sliding speed a solid contact removes per substep, 0..1
    float maxSpeed = 0.0f;         ///< metres per second; 0 means one particle radius per substep
    float contactMargin = 0.01f;   ///< metres beyond touching within which contacts are reported
    int maxNeighbours = 64;        ///< neighbours kept per particle (the nearest are not preferred)
    int threadCount = 0;           ///< threads in the step, the caller included; 0 picks the default
    bool wideLanes =
        true;  ///< eight-lane neighbour loops where the processor has AVX2 and FMA (rounding differs)
};

}  // namespace Engine::Fluid
