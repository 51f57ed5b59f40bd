/*
 * Sets up the fluid's constants and particle arrays, and drives each step from emission to the
 * contact report. Step emits particles, picks the thread team, then runs the substeps; each one
 * sorts the particles by cell, builds neighbour lists, iterates on density and smooths velocities.
 * A substep's last pass predicts positions for the one after it, so the substeps must run in order
 * and only the first predicts for itself. Particles fill slots 0 to _count - 1 of parallel arrays,
 * and whatever moves a particle must also tell its emitter the new index.
 */
#include "engine/fluid/Solver.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <string>

#include "engine/core/Log.h"

namespace Engine::Fluid {

namespace {
constexpr int kChunk = 128;
// The team tuner starts from one thread per this many particles (the 10k dam break ran fastest on 8
// threads on an idle machine) and measures from there. The team never changes the chunks, so nor
// the results.
constexpr int kParticlesPerThread = 1250;
// About 9.14. ComputeConstants multiplies it by h cubed to turn the density norm into the gradient
// scale.
constexpr float kPoly6ToSpiky = 45.0f * 64.0f / 315.0f;  // spiky gradient over poly6 constants, times h^-3

// Counts capacity rather than size, because the vectors keep their storage when the particle count
// drops.
size_t Bytes(const auto& v) {
    return v.capacity() * sizeof(v[0]);
}
}  // namespace

// Limits come first, since the pool, the kernels and ComputeConstants all read the limited copy.
Solver::Solver(const SolverSettings& settings) : _settings(settings) {
    _settings.particleRadius = std::max(_settings.particleRadius, 1e-4f);
    _settings.restDensity = std::max(_settings.restDensity, 1e-3f);
    // At 1.2 or more the kernel radius exceeds the particle spacing, so lattice neighbours fall
    // inside it and the viscosity pass, which divides by the square of half that gap, never
    // divides by zero.
    _settings.smoothingFactor = std::clamp(_settings.smoothingFactor, 1.2f, 3.0f);
    _settings.substeps = std::max(_settings.substeps, 1);
    _settings.iterations = std::max(_settings.iterations, 1);
    _settings.viscosity = std::clamp(_settings.viscosity, 0.0f, 1.0f);
    _settings.friction = std::clamp(_settings.friction, 0.0f, 1.0f);
    _pool = std::make_unique<WorkerPool>(_settings.threadCount);
    _kernels = &PassKernels::ForThisMachine(_settings.wideLanes);
    ComputeConstants();
}

// Runs while the particle arrays still exist; the emitters themselves are destroyed with the
// members afterwards.
Solver::~Solver() {
    for (auto& emitter : _emitters) emitter->ForgetParticles();
}

// Calibrates the kernels on a cubic lattice of particles one diameter apart, taken as the fluid at
// rest. With a smoothing factor of 2 the lattice has 6 neighbours at distance 1, 12 at root 2 and
// 8 at root 3 spacings, 26 in all, so _cohesionNorm becomes 1/26; those at exactly 2 spacings are
// left out.
void Solver::ComputeConstants() {
    float spacing = 2.0f * _settings.particleRadius;
    float h = _settings.smoothingFactor * spacing;
    _kernelRadius = h;
    float h2 = h * h;
    int reach = static_cast<int>(std::ceil(_settings.smoothingFactor));
    double kernelSum = 0.0, neighbours = 0.0;
    std::vector<Vector3> lattice;
    for (int i = -reach; i <= reach; ++i) {
        for (int j = -reach; j <= reach; ++j) {
            for (int k = -reach; k <= reach; ++k) {
                Vector3 offset(i * spacing, j * spacing, k * spacing);
                float r2 = offset.SqrMagnitude();
                if (r2 >= h2) continue;
                kernelSum += std::pow(static_cast<double>(h2 - r2), 3.0);
                // The centre particle counts towards the density sum but is no neighbour of itself
                // and has no gradient direction.
                if (r2 > 0.0f) {
                    lattice.push_back(offset);
                    neighbours += 1.0;
                }
            }
        }
    }
    _densityNorm = static_cast<float>(1.0 / kernelSum);
    _gradientScale = kPoly6ToSpiky * h * h * h * _densityNorm;
    double gradientSum = 0.0;
    // A second loop is needed because _gradientScale depends on the finished kernel sum.
    for (Vector3 offset : lattice) {
        double t = h - offset.Magnitude();
        gradientSum += std::pow(_gradientScale * t * t, 2.0);
    }
    // Scaling by the lattice's gradient sum makes relaxation a relative setting, independent of
    // particle size. The floor keeps the softening above zero.
    _epsilon = static_cast<float>(std::max(_settings.relaxation, 1e-6f) * gradientSum);
    float dq = _settings.tensileDistance * spacing;
    _tensileNorm = 1.0f / std::pow(h2 - dq * dq, 3.0f);
    _cohesionNorm = static_cast<float>(1.0 / std::max(neighbours, 1.0));
}

void Solver::SetThreadCount(int threadCount) {
    _settings.threadCount = threadCount;
    _pool = std::make_unique<WorkerPool>(threadCount);
    // Step's test then reads _count * 4 > 0, which holds for any fluid with particles.
    _tunedCount = 0;  // the next step tunes the new team afresh
}

// This and the next two setters repeat the constructor's limits. None of the lattice constants
// depends on these values, so nothing is recomputed.
void Solver::SetSubsteps(int substeps) {
    _settings.substeps = std::max(substeps, 1);
}
void Solver::SetIterations(int iterations) {
    _settings.iterations = std::max(iterations, 1);
}
void Solver::SetViscosity(float viscosity) {
    _settings.viscosity = std::clamp(viscosity, 0.0f, 1.0f);
}

// The emitter lives on the heap, so the returned pointer stays valid when the vector grows, until
// RemoveEmitter or the solver's end.
Emitter* Solver::AddEmitter(const EmitterSettings& settings, const void* owner) {
    _emitters.push_back(std::make_unique<Emitter>(*this, settings, owner));
    return _emitters.back().get();
}

void Solver::RemoveEmitter(Emitter* emitter) {
    // Compares addresses only, so a pointer from elsewhere is never dereferenced.
    auto it = std::find_if(_emitters.begin(), _emitters.end(), [&](auto& e) { return e.get() == emitter; });
    if (it == _emitters.end()) {
        Log::Warning("Fluid Solver: RemoveEmitter was given an emitter of another solver");
        return;
    }
    emitter->ForgetParticles();
    _emitters.erase(it);
}

// Every per-particle array must be listed here, or the passes would index beyond its end. Contacts
// are sized separately in PrepareContacts.
void Solver::Resize(int count) {
    _count = count;
    size_t n = Size();
    for (auto* v : {&_x, &_y, &_z, &_px, &_py, &_pz, &_sx, &_sy, &_sz, &_lambdaScale, &_density, &_speed}) {
        v->resize(n);
    }
    _velocity.resize(n);
    _velocityNext.resize(n);
    _nearSolids.resize(n);
    _iterate.resize(n);
    _iterateLambda.resize(n);
    _actors.resize(n);
    _actorsNext.resize(n);
    // The simplex list is the identity and never shrinks, so only new entries need filling:
    // growing from 3 to 5 writes just 3 and 4.
    size_t known = _simplices.size();
    _simplices.resize(std::max(known, n));
    for (size_t i = known; i < _simplices.size(); ++i) _simplices[i] = static_cast<int>(i);
}

int Solver::AddParticle(Vector3 position, Vector3 velocity) {
    return AddOwnedParticle(position, velocity, {});
}

int Solver::AddOwnedParticle(Vector3 position, Vector3 velocity, ActorEntry owner) {
    int index = _count;
    Resize(_count + 1);
    size_t i = static_cast<size_t>(index);
    _x[i] = position.x, _y[i] = position.y, _z[i] = position.z;
    _velocity[i] = {velocity.x, velocity.y, velocity.z, 0.0f};
    _speed[i] = velocity.Magnitude();
    // Stands in until the first density pass. The predicted and iterated positions need no start
    // value, as the next step derives them.
    _density[i] = _settings.restDensity;
    _actors[i] = owner;
    return index;
}

void Solver::RemoveParticle(int particle) {
    if (particle < 0 || particle >= _count) {
        Log::Warning("Fluid Solver: no particle " + std::to_string(particle) + " to remove (count " +
                     std::to_string(_count) + ")");
        return;
    }
    ActorEntry owner = _actors[static_cast<size_t>(particle)];
    // An emitter keeps its own table of particles, so an owned particle has to be removed through
    // it to keep both sides in agreement.
    if (owner.actor)
        owner.actor->RemoveParticle(owner.indexInActor);
    else
        RemoveParticleAt(particle);
}

// Fills the gap with the last particle: removing 1 of 5 moves particle 4 to index 1. The index
// must exist, since Size() - 1 wraps round in an empty fluid. Only state that outlives a step is
// copied; the rest is derived again.
void Solver::RemoveParticleAt(int particle) {
    size_t i = static_cast<size_t>(particle), last = Size() - 1;
    if (i != last) {
        _x[i] = _x[last], _y[i] = _y[last], _z[i] = _z[last];
        _velocity[i] = _velocity[last];
        _speed[i] = _speed[last];
        _density[i] = _density[last];
        _actors[i] = _actors[last];
        if (Emitter* moved = _actors[i].actor) moved->MoveParticle(_actors[i].indexInActor, particle);
    }
    Resize(_count - 1);
}

Vector3 Solver::Position(int particle) const {
    size_t i = static_cast<size_t>(particle);
    return {_x[i], _y[i], _z[i]};
}

void Solver::Step(float dt) {
    // Written as a negation so that a NaN is turned away along with zero and negative times.
    if (!(dt > 0.0f)) return;
    using Clock = std::chrono::steady_clock;
    auto start = Clock::now();
    for (auto& emitter : _emitters) emitter->Emit(dt);
    // The tuner's measurement starts here, so emission does not distort the comparison of teams.
    const auto solveStart = Clock::now();
    _times.emission += std::chrono::duration<double>(solveStart - start).count();
    // The fastest team depends on the particle count: a count a quarter away from the one the team
    // was tuned for starts the tuning afresh.
    if (std::abs(_count - _tunedCount) * 4 > _tunedCount) {
        // A team tuned at 10000 particles is kept up to 12500 and tuned again from 12501, starting
        // from 10 threads.
        _tuner.Reset(_count / kParticlesPerThread, _pool->ThreadCount());
        _tunedCount = _count;
    }
    _pool->LimitTeam(_tuner.Team());
    _pool->SetLongSpin(_tuner.LongSpin());
    int substeps = _settings.substeps;
    for (int s = 0; s < substeps; ++s) Substep(dt / static_cast<float>(substeps), dt, s, substeps);
    if (_count == 0) _contactCount = 0;  // otherwise the last viscosity pass collected them
    const auto end = Clock::now();
    _tuner.Record(std::chrono::duration<double>(end - solveStart).count(), _count);
    // Comes after the last substep because Place is given fractions of the whole step.
    _colliders.CommitPoses();
    ++_stepCount;
    ++_times.steps;
}

void Solver::Substep(float dt, float stepTime, int substep, int substepCount) {
    using Clock = std::chrono::steady_clock;
    auto seconds = [](Clock::time_point from) {
        return std::chrono::duration<double>(Clock::now() - from).count();
    };
    // Without a configured limit a particle may travel one radius per substep: a radius of 0.01
    // and a dt of 0.005 give 2 metres per second.
    const float maxSpeed = _settings.maxSpeed > 0.0f ? _settings.maxSpeed : _settings.particleRadius / dt;
    const float reach = _settings.particleRadius + _settings.contactMargin;
    auto place = [&](int placed) {
        // With four substeps the fractions are 0.25, 0.5, 0.75 and 1, so the last substep sees the
        // colliders at the end of the step.
        _colliders.Place(static_cast<float>(placed + 1) / static_cast<float>(substepCount), stepTime, reach,
                         _placed);
    };
    const bool last = substep + 1 == substepCount;
    auto start = Clock::now();
    if (substep == 0) {
        place(0);
        PredictPass(dt, maxSpeed);
    }
    _times.collisions += seconds(start);
    if (_count == 0) {
        // Colliders are placed for each substep even when there are no particles.
        if (!last) place(substep + 1);
        return;
    }

    start = Clock::now();
    // Must precede BuildLists and the passes, which use the sorted particle indices.
    SortByCell(dt);
    _grid.BuildLists(*_pool, _px.data(), _py.data(), _pz.data(), _kernelRadius, _settings.maxNeighbours,
                     _kernels->laneWidth);
    _times.neighbours += seconds(start);

    // The last iteration's correction derives the velocities too (their time counts as density).
    start = Clock::now();
    const VelocityUpdate velocities{dt, maxSpeed};
    for (int iteration = 0; iteration < _settings.iterations; ++iteration) {
        DensityPass(iteration == 0);
        // At least one iteration always runs, so the velocities are derived exactly once per
        // substep.
        CorrectionPass(iteration + 1 == _settings.iterations ? &velocities : nullptr);
    }
    _times.density += seconds(start);

    // The viscosity pass predicts the next substep's positions, so that substep's colliders are placed
    // first; this substep's are done with (the last substep's stay for the contacts).
    start = Clock::now();
    if (!last) place(substep + 1);
    ViscosityPass(dt, maxSpeed, last);
    _times.viscosity += seconds(start);
}

// Reorders the particles so that order[i] names the old slot of the particle now at i. _speed and
// _density are not moved, because later passes of the substep write them afresh.
void Solver::SortByCell(float dt) {
    _grid.Sort(*_pool, _px.data(), _py.data(), _pz.data(), _count, _kernelRadius);
    std::span<const int> order = _grid.Order();
    // One gather moves every per-particle array; the predicted positions are derived again from the
    // moved positions and velocities exactly as the prediction derived them, and their candidate
    // solids found.
    _pool->ParallelFor(_count, kChunk, [&](int begin, int end) {
        for (int i = begin; i < end; ++i) {
            size_t k = static_cast<size_t>(i), from = static_cast<size_t>(order[i]);
            const Vector4& v = _velocity[from];
            // Goes to scratch arrays, since other chunks may still be reading the old slots.
            _sx[k] = _x[from], _sy[k] = _y[from], _sz[k] = _z[from];
            _px[k] = _x[from] + v.x * dt, _py[k] = _y[from] + v.y * dt, _pz[k] = _z[from] + v.z * dt;
            _iterate[k] = Vector4{_px[k], _py[k], _pz[k], 0.0f};
            _velocityNext[k] = v;
            const ActorEntry& owner = _actorsNext[k] = _actors[from];
            // Most particles keep their place from one substep to the next; only the others write to
            // their emitter's table, which the threads would otherwise all write to at random.
            if (owner.actor && from != k) owner.actor->MoveParticle(owner.indexInActor, i);
        }
        // Reads only the predicted positions this chunk has just written, so it need not wait for
        // the others.
        FindNearSolids(begin, end);
    });
    // Swapped once all chunks are done; the old arrays become the scratch of the next sort.
    _x.swap(_sx), _y.swap(_sy), _z.swap(_sz);
    _velocity.swap(_velocityNext);
    _actors.swap(_actorsNext);
}

size_t Solver::MemoryBytes() const {
    size_t bytes = _grid.MemoryBytes() + Bytes(_velocity) + Bytes(_velocityNext) + Bytes(_actors) +
                   Bytes(_actorsNext) + Bytes(_nearSolids) + Bytes(_iterate) + Bytes(_iterateLambda) +
                   Bytes(_simplices) + Bytes(_contacts) + Bytes(_chunkContactCounts) + Bytes(_placed);
    for (auto* v : {&_x, &_y, &_z, &_px, &_py, &_pz, &_sx, &_sy, &_sz, &_lambdaScale, &_density, &_speed}) {
        bytes += Bytes(*v);
    }
    return bytes;
}

}  // namespace Engine::Fluid
