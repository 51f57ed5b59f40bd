#pragma once
// A fluid actor that owns a finite pool of particles and emits them into its solver.
//
//   Engine::Fluid::Emitter* source = solver.AddEmitter(settings, &component);
//   source->SetPose(position, rotation);
//   bool removed = source->RemoveParticle(entry.indexInActor);   // O(1)
//   if (source->RemainingCount() == 0) { ... emptied: nothing alive, nothing left to pour ... }
//
// Each particle holds one pool slot, its index within the emitter, for as long as it lives.
// Without recycling a slot is used once, so an emitter empties for good once its particles
// are removed; with recycling a freed slot is emitted again after every other free slot.
#include <vector>

#include "engine/fluid/EmitterSettings.h"
#include "engine/math/Quaternion.h"

namespace Engine::Fluid {

class Solver;

class Emitter {
public:
    Emitter(Solver& solver, const EmitterSettings& settings, const void* owner);
    Emitter(const Emitter&) = delete;
    Emitter& operator=(const Emitter&) = delete;

    const EmitterSettings& Settings() const { return _settings; }
    /// Nozzle rate in particles per second.
    void SetRate(float rate) { _settings.rate = rate; }
    /// World placement of the nozzle or the volume; forward is local +z.
    void SetPose(Vector3 position, Quaternion rotation);
    /// Pauses or resumes emission (a volume fills on the first step it is emitting).
    void SetEmitting(bool emitting) { _emitting = emitting; }
    bool IsEmitting() const { return _emitting; }
    /// Holds or releases a nozzle's stream; its pre-filled block is laid either way.
    void SetPouring(bool pouring) { _pouring = pouring; }
    bool IsPouring() const { return _pouring; }
    /// The owner given at creation, never read by the fluid.
    const void* Owner() const { return _owner; }

    /// Particles of this emitter alive in the solver.
    int ActiveCount() const { return _active; }
    /// Particles still to come: a nozzle's unused and recycled slots, a volume's box until it is filled.
    int PendingCount() const;
    /// Alive plus still to come; zero once the emitter has emptied for good.
    int RemainingCount() const { return _active + PendingCount(); }
    /// Size of the pool (indices within the emitter are below it).
    int Capacity() const { return _settings.capacity; }
    /// Removes the particle at an index within the emitter; false when that slot holds no particle.
    bool RemoveParticle(int indexInEmitter);
    /// Solver particle index of a slot, or -1 when the slot holds no particle.
    int ParticleIndex(int indexInEmitter) const;

private:
    friend class Solver;
    void Emit(float dt);
    void EmitAt(Vector3 position, Vector3 velocity);
    /// Lattice places of a box of half extents half at the particle spacing, along x, y and z.
    struct BoxLattice {
        int nx, ny, nz;
        int Count() const { return nx * ny * nz; }
    };
    BoxLattice LatticeOf(Vector3 half) const;
    /// Lays up to count particles in the box on the lattice, each moved by the jitter, bottom layer first.
    void FillBox(Vector3 centre, Quaternion rotation, int count, Vector3 velocity);
    void Pour(float dt, Vector3 forward, Vector3 velocity);
    /// Whether the nozzle pours in this step of its pour-and-rest cycle.
    bool Pouring(float dt);
    void MoveParticle(int slot, int particle) { _slotParticle[static_cast<size_t>(slot)] = particle; }
    void ForgetParticles();

    Solver& _solver;
    EmitterSettings _settings;
    const void* _owner;
    Vector3 _position;
    Quaternion _rotation;
    std::vector<int> _slotParticle;  ///< slot -> solver particle, -1 when empty
    std::vector<int> _freeRing;      ///< recycled slots in the order they were freed
    int _freeHead = 0;
    int _freeCount = 0;
    int _nextSlot = 0;  ///< slots below it have been used
    int _active = 0;
    int _emittedTotal = 0;
    float _accumulator = 0.0f;
    float _pourClock = 0.0f;  ///< seconds into the current pour and rest
    bool _emitting = true;
    bool _pouring = true;
    bool _filled = false;
};

}  // namespace Engine::Fluid
