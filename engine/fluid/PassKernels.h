#pragma once
// The neighbour loops of the fluid's density, correction and viscosity passes, as a table of
// functions over a range of particles. The loops exist once, written for any lane width; the
// table picks the widest this processor runs (8 lanes with AVX2 and FMA, otherwise 4).
//
//   const Engine::Fluid::PassKernels& kernels = Engine::Fluid::PassKernels::ForThisMachine(true);
//   grid.BuildLists(pool, x, y, z, radius, 64, kernels.laneWidth);
//   kernels.correction(job, begin, end);
//
// Each loop reads only its job's input arrays and writes only the entries of particles in
// [begin, end), so chunks may run on any thread. Points and velocities are quads (x, y, z, w).
// This header is included where the loops are compiled for wider lanes: it holds plain data only.
#include <cstddef>

namespace Engine::Fluid {

/// Neighbour lists as the grid builds them: particle i's list is entries + starts[i], counts[i]
/// long and padded with i itself to a multiple of the lane width.
struct NeighbourLists {
    const int* entries = nullptr;
    const size_t* starts = nullptr;
    const int* counts = nullptr;
};

/// Densities and constraint multipliers at the current iterate.
struct DensityJob {
    NeighbourLists lists;
    const float* points = nullptr;  ///< the iterate
    float kernelRadius = 0.0f;
    float densityNorm = 0.0f;    ///< 1 / kernel sum of a particle in the rest lattice
    float gradientScale = 0.0f;  ///< gradient kernel in units of the density kernel
    float epsilon = 0.0f;        ///< constraint softening
    float restDensity = 0.0f;
    float* lambdaScale = nullptr;       ///< written by the gradient variant, read by the other
    float* pointsWithLambda = nullptr;  ///< out: the iterate with the multiplier in w
    float* density = nullptr;           ///< out: kg per cubic metre
};

/// Position corrections from the multipliers, with the tensile term for pairs that clump.
struct CorrectionJob {
    NeighbourLists lists;
    const float* pointsWithLambda = nullptr;
    float kernelRadius = 0.0f;
    float tensileNorm = 0.0f;    ///< 1 / kernel value at the tensile distance
    float tensileScale = 0.0f;   ///< tensile strength in units of the gradient kernel
    float* corrected = nullptr;  ///< out: the corrected point, w = 0
};

/// Velocities blended towards their neighbours' and pulled together by cohesion.
struct ViscosityJob {
    NeighbourLists lists;
    const float* points = nullptr;
    const float* velocity = nullptr;
    float kernelRadius = 0.0f;
    float viscosity = 0.0f;         ///< blend per substep, 0..1
    float spacing = 0.0f;           ///< rest distance of neighbours
    float cohesion = 0.0f;          ///< pull per substep, already scaled by the band and neighbour count
    float* velocityNext = nullptr;  ///< out, w = 0
    float* speed = nullptr;         ///< out
};

struct PassKernels {
    using DensityLoop = void (*)(const DensityJob& job, int begin, int end);
    using CorrectionLoop = void (*)(const CorrectionJob& job, int begin, int end);
    using ViscosityLoop = void (*)(const ViscosityJob& job, int begin, int end);

    int laneWidth = 4;  ///< neighbours per vector; lists are padded to a multiple of it
    DensityLoop densityWithGradients = nullptr;  ///< also sets lambdaScale for the substep
    DensityLoop density = nullptr;               ///< reuses lambdaScale
    CorrectionLoop correction = nullptr;
    ViscosityLoop viscosity = nullptr;

    /// The widest kernels this processor runs, or the 4-lane ones when allowWide is false.
    static const PassKernels& ForThisMachine(bool allowWide);
};

/// The 8-lane kernels, or nullptr where they were not compiled; call only on a processor with AVX2 and FMA.
const PassKernels* WidePassKernels();

}  // namespace Engine::Fluid
