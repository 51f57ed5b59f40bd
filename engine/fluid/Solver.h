#pragma once
// A position-based particle fluid: emitters release particles that the solver moves under
// gravity, keeps near their rest density, smooths with viscosity and collides with colliders.
//
//   Engine::Fluid::Solver solver(settings);
//   Engine::Fluid::Emitter* pot = solver.AddEmitter(potSettings);
//   int ground = solver.Colliders().Add(Engine::Fluid::ColliderShape::Plane(), true, nullptr);
//   solver.Step(1.0f / 50.0f);
//   for (const Engine::Fluid::Contact& c : solver.Contacts()) { ... }
//
// Each substep predicts positions, sorts the particles by grid cell (so neighbours sit together
// in memory and particle indices change from step to step), builds compact neighbour lists once,
// runs Jacobi density iterations with a tensile correction, pushes particles out of solid
// colliders, and derives velocities smoothed towards their neighbours'. Every pass gathers from
// the previous pass's arrays and writes only its own particles, in chunks of a fixed size, so the
// results are bit-identical for any thread count. The neighbour loops run eight lanes wide where
// the processor has AVX2 and FMA (unless the settings say otherwise), which rounds differently
// from four lanes: a replay needs the same lane width as well. Arrays keep their capacity, so a
// step allocates nothing once the particle and contact counts have been reached before.
//
// Particle indices, the simplex list, the actor table and the velocities stay valid from the end
// of one Step until the next Step or the next particle removal. Positions, speeds and densities
// are the solver's own arrays: a renderer reads them in place.
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "engine/fluid/ActorEntry.h"
#include "engine/fluid/ColliderTable.h"
#include "engine/fluid/Contact.h"
#include "engine/fluid/Emitter.h"
#include "engine/fluid/NeighbourGrid.h"
#include "engine/fluid/PassKernels.h"
#include "engine/fluid/PhaseTimes.h"
#include "engine/fluid/SolverSettings.h"
#include "engine/fluid/TeamTuner.h"
#include "engine/fluid/WorkerPool.h"
#include "engine/math/Vector4.h"

namespace Engine::Fluid {

class Solver {
public:
    explicit Solver(const SolverSettings& settings = {});
    ~Solver();
    Solver(const Solver&) = delete;
    Solver& operator=(const Solver&) = delete;

    const SolverSettings& Settings() const { return _settings; }
    /// Changes the number of threads in the step, the caller included (0 picks the default).
    void SetThreadCount(int threadCount);
    int ThreadCount() const { return _pool->ThreadCount(); }
    /// Threads the next step runs on: as many of ThreadCount() as measured fastest for the particle count.
    int TeamSize() const { return _tuner.Team(); }
    /// Neighbours the inner loops take at once: 8 with wide lanes on a processor with AVX2 and FMA, else 4.
    int LaneWidth() const { return _kernels->laneWidth; }
    /// Substeps and iterations may change between steps; the particle radius and rest density may not.
    void SetSubsteps(int substeps);
    void SetIterations(int iterations);
    /// Viscosity blend per substep, 0..1.
    void SetViscosity(float viscosity);
    void SetGravity(Vector3 gravity) { _settings.gravity = gravity; }
    /// Kernel radius in metres: particles closer than this are neighbours.
    float KernelRadius() const { return _kernelRadius; }

    /// Advances the fluid by dt seconds: emission, then the configured substeps, then the contact report.
    void Step(float dt);
    /// Steps taken so far.
    int StepCount() const { return _stepCount; }

    /// Creates an emitter owned by the solver; owner is kept for the emitter's Owner().
    Emitter* AddEmitter(const EmitterSettings& settings, const void* owner = nullptr);
    /// Removes an emitter and all of its particles.
    void RemoveEmitter(Emitter* emitter);
    /// The collider handle table.
    ColliderTable& Colliders() { return _colliders; }
    const ColliderTable& Colliders() const { return _colliders; }

    /// Adds a particle owned by no emitter and returns its index (valid until the next Step).
    int AddParticle(Vector3 position, Vector3 velocity);
    /// Removes a particle by solver index (through its emitter when it has one); the last particle takes its
    /// index.
    void RemoveParticle(int particle);

    int ParticleCount() const { return _count; }
    /// Position of one particle.
    Vector3 Position(int particle) const;
    /// Position components of all particles, in particle order.
    std::span<const float> PositionX() const { return {_x.data(), Size()}; }
    std::span<const float> PositionY() const { return {_y.data(), Size()}; }
    std::span<const float> PositionZ() const { return {_z.data(), Size()}; }
    /// Velocities (x, y, z, unused w), metres per second; writes take effect in the next step.
    std::span<Vector4> Velocities() { return {_velocity.data(), Size()}; }
    std::span<const Vector4> Velocities() const { return {_velocity.data(), Size()}; }
    /// Speed of each particle at the end of the last step, metres per second.
    std::span<const float> Speeds() const { return {_speed.data(), Size()}; }
    /// Density of each particle in the last density iteration, kg per cubic metre.
    std::span<const float> Densities() const { return {_density.data(), Size()}; }
    /// The simplex list: simplex index -> particle index (each particle is its own simplex).
    std::span<const int> Simplices() const { return {_simplices.data(), Size()}; }
    /// The particle-to-actor table, in particle order.
    std::span<const ActorEntry> ParticleActors() const { return {_actors.data(), Size()}; }
    /// Contacts of the last step, ordered by particle then collider handle.
    std::span<const Contact> Contacts() const { return {_contacts.data(), _contactCount}; }

    /// Time spent per phase since the last reset.
    const PhaseTimes& Times() const { return _times; }
    void ResetPhaseTimes() { _times = {}; }
    /// Bytes held by the particle, neighbour and contact arrays.
    size_t MemoryBytes() const;

private:
    friend class Emitter;
    int AddOwnedParticle(Vector3 position, Vector3 velocity, ActorEntry owner);
    void RemoveParticleAt(int particle);
    size_t Size() const { return static_cast<size_t>(_count); }
    void Resize(int count);
    void ComputeConstants();

    void Substep(float dt, float stepTime, int substep, int substepCount);
    /// The first substep's prediction (the viscosity pass predicts the later ones).
    void PredictPass(float dt, float maxSpeed);
    /// Moves the particles of [begin, end) that start a substep inside a solid out of it without adding
    /// speed beyond the solid's, then predicts their positions; velocity holds their velocities.
    void PredictParticles(Vector4* velocity, int begin, int end, float dt, float maxSpeed);
    /// Sorts the particles by cell and finds the candidate solids of each.
    void SortByCell(float dt);
    /// Densities and multipliers; the first iteration of a substep also sets the multipliers' scale.
    void DensityPass(bool first);
    /// The neighbour lists of the cell-sorted particles, as the pass kernels read them.
    NeighbourLists Lists() const;
    /// Sets _nearSolids of the particles [begin, end) from their predicted positions: bit c for each
    /// solid collider _placed[c] that may reach the particle before the substep ends (none when there
    /// are too many for the bits: then every solid is tested).
    void FindNearSolids(int begin, int end);
    /// The substep's length and speed limit, for the velocities derived from the solved points.
    struct VelocityUpdate {
        float dt;
        float maxSpeed;
    };
    /// Moves each particle by its density correction into the next iterate, then out of solid colliders;
    /// in the last iteration (velocities given) also derives the velocities and moves the positions there.
    void CorrectionPass(const VelocityUpdate* velocities);
    /// Velocities from the solved points of [begin, end), with solid friction and the speed limit.
    void UpdateVelocities(const VelocityUpdate& update, int begin, int end);
    /// Velocities smoothed towards their neighbours'; each chunk then predicts its particles for the next
    /// substep or, in the last substep, collects their contacts.
    void ViscosityPass(float dt, float maxSpeed, bool lastSubstep);
    /// The contacts' arrays sized for the particle and collider counts.
    void PrepareContacts();
    /// Writes the contacts of [begin, end), a chunk, into the chunk's share of the contacts.
    void CollectContacts(int begin, int end);
    /// Closes up the chunks' shares in chunk order.
    void CloseUpContacts();

    SolverSettings _settings;
    std::unique_ptr<WorkerPool> _pool;
    TeamTuner _tuner;
    int _tunedCount = 0;  ///< particle count the tuner last started from
    const PassKernels* _kernels = nullptr;
    ColliderTable _colliders;
    std::vector<PlacedCollider> _placed;
    std::vector<std::unique_ptr<Emitter>> _emitters;
    NeighbourGrid _grid;

    float _kernelRadius = 0.0f;
    float _densityNorm = 0.0f;    ///< 1 / kernel sum of a particle in the rest lattice
    float _gradientScale = 0.0f;  ///< gradient kernel in units of the density kernel
    float _epsilon = 0.0f;        ///< constraint softening
    float _tensileNorm = 0.0f;    ///< 1 / kernel value at the tensile reference distance
    float _cohesionNorm = 0.0f;

    int _count = 0;
    int _stepCount = 0;
    std::vector<float> _x, _y, _z;     ///< positions at the start of the substep, then the result
    std::vector<float> _px, _py, _pz;  ///< predicted positions, for the cell grid
    std::vector<float> _sx, _sy, _sz;  ///< scratch of the cell sort
    std::vector<Vector4> _iterate;  ///< positions being solved (x, y, z, 0): predicted, iterated, then final
    std::vector<Vector4> _iterateLambda;  ///< the iterate with its particle's multiplier in w
    std::vector<float> _density, _speed;
    std::vector<float> _lambdaScale;  ///< 1 / constraint gradient norm at the substep's predicted positions
    std::vector<std::uint32_t> _nearSolids;  ///< per particle: bit c set when solid _placed[c] may reach it
    std::vector<Vector4> _velocity, _velocityNext;
    std::vector<ActorEntry> _actors, _actorsNext;
    std::vector<int> _simplices;
    std::vector<Contact> _contacts;           ///< the step's contacts first, then room for more
    std::vector<size_t> _chunkContactCounts;  ///< contacts each chunk wrote into its share
    size_t _contactCount = 0;
    PhaseTimes _times;
};

}  // namespace Engine::Fluid
