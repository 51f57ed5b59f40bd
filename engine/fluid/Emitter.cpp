/*
 * Hands out a fixed pool of slots to solver particles, laying a box once and, for a nozzle,
 * pouring a stream after it. Emit drives each step: FillBox runs on the first emitting step, then
 * Pouring decides whether Pour releases anything. Both lay particles through EmitAt, which picks
 * the slot and records the solver's index, so they must first check that a slot is left.
 * RemoveParticle empties a slot and, with recycling, queues it for EmitAt.
 */
#include "engine/fluid/Emitter.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engine/fluid/Solver.h"

namespace Engine::Fluid {

namespace {
constexpr float kGoldenAngle = 2.39996323f;
constexpr float kPi = 3.14159265f;

/// A fixed offset in [-0.5, 0.5) on each axis for lattice place n, the same on every run.
Vector3 LatticeJitter(int n) {
    auto unit = [](std::uint32_t h) {
        h ^= h >> 16, h *= 0x7feb352dU, h ^= h >> 15, h *= 0x846ca68bU, h ^= h >> 16;
        // The top 24 bits fit a float exactly, so dividing by 2^24 stays below 1 and the result
        // below 0.5.
        return static_cast<float>(h >> 8) / 16777216.0f - 0.5f;
    };
    std::uint32_t seed = static_cast<std::uint32_t>(n) * 3U;
    return {unit(seed), unit(seed + 1U), unit(seed + 2U)};
}
}  // namespace

Emitter::Emitter(Solver& solver, const EmitterSettings& settings, const void* owner)
    : _solver(solver), _settings(settings), _owner(owner) {
    _settings.capacity = std::max(_settings.capacity, 0);
    // At 0.4 a particle moves at most 0.2 spacings per axis, so lattice neighbours stay about 0.6
    // spacings apart or more.
    _settings.jitter = std::clamp(_settings.jitter, 0.0f, 0.4f);
    _slotParticle.assign(static_cast<size_t>(_settings.capacity), -1);
    if (_settings.recycle) _freeRing.assign(static_cast<size_t>(_settings.capacity), -1);
}

void Emitter::SetPose(Vector3 position, Quaternion rotation) {
    _position = position;
    _rotation = rotation;
}

int Emitter::ParticleIndex(int indexInEmitter) const {
    if (indexInEmitter < 0 || indexInEmitter >= Capacity()) return -1;
    return _slotParticle[static_cast<size_t>(indexInEmitter)];
}

bool Emitter::RemoveParticle(int indexInEmitter) {
    int particle = ParticleIndex(indexInEmitter);
    if (particle < 0) return false;
    _solver.RemoveParticleAt(particle);
    _slotParticle[static_cast<size_t>(indexInEmitter)] = -1;
    --_active;
    if (_settings.recycle) {
        // The tail is head plus count, wrapped. An emptied slot reads -1 and is refused above, so
        // it cannot be queued twice.
        _freeRing[static_cast<size_t>((_freeHead + _freeCount) % Capacity())] = indexInEmitter;
        ++_freeCount;
    }
    return true;
}

void Emitter::ForgetParticles() {
    for (int slot = 0; slot < Capacity(); ++slot) {
        int particle = _slotParticle[static_cast<size_t>(slot)];
        if (particle >= 0) _solver.RemoveParticleAt(particle);
        _slotParticle[static_cast<size_t>(slot)] = -1;
    }
    _active = 0;
}

void Emitter::EmitAt(Vector3 position, Vector3 velocity) {
    int slot;
    // Freed slots are taken oldest first, and before any slot that was never used.
    if (_freeCount > 0) {
        slot = _freeRing[static_cast<size_t>(_freeHead)];
        _freeHead = (_freeHead + 1) % Capacity();
        --_freeCount;
    } else {
        slot = _nextSlot++;
    }
    _slotParticle[static_cast<size_t>(slot)] = _solver.AddOwnedParticle(position, velocity, {this, slot});
    ++_active;
    ++_emittedTotal;
}

int Emitter::PendingCount() const {
    // A filled volume has nothing to come even with recycling on, because its box is laid only
    // once.
    if (_settings.shape == EmitterShape::Volume)
        return _filled ? 0 : std::min(Capacity(), LatticeOf(_settings.volumeHalfExtents).Count());
    return Capacity() - _nextSlot + _freeCount;
}

void Emitter::Emit(float dt) {
    if (!_emitting) return;
    Vector3 forward = _rotation * Vector3::Forward();
    Vector3 velocity = forward * _settings.speed + _settings.initialVelocity;
    if (!_filled) {
        _filled = true;
        if (_settings.shape == EmitterShape::Volume)
            FillBox(_position, _rotation, Capacity(), velocity);
        else
            FillBox(_position + _settings.volumeCentre, Quaternion::Identity(),
                    std::min(_settings.prefill, Capacity()), _settings.initialVelocity);
    }
    // Pouring comes last in the test because it advances the clock; a held stream keeps its place
    // in the cycle.
    if (_settings.shape == EmitterShape::Nozzle && _pouring && Pouring(dt)) Pour(dt, forward, velocity);
}

bool Emitter::Pouring(float dt) {
    if (_settings.restTime <= 0.0f) return true;
    float cycle = std::max(_settings.pourTime, 0.0f) + _settings.restTime;
    // The clock is read before it moves: with pourTime 1, restTime 0.5 and dt 0.5 the steps go
    // pour, pour, rest, and the clock wraps to 0.
    bool pouring = _pourClock < _settings.pourTime;
    _pourClock += dt;
    if (_pourClock >= cycle) _pourClock -= cycle;
    return pouring;
}

void Emitter::Pour(float dt, Vector3 forward, Vector3 velocity) {
    // A nozzle cannot release more than its cross-section carries at its speed without overlap.
    float spacing = 2.0f * _solver.Settings().particleRadius;
    float carried = kPi * _settings.nozzleRadius * _settings.nozzleRadius * std::fabs(_settings.speed) /
                    (spacing * spacing * spacing);
    // The cap never falls below a single file of particles one spacing apart. With spacing 0.1,
    // radius 0.1 and speed 1, carried is about 31.4 against 10 in single file, so a rate of 200
    // becomes 31.4.
    float rate =
        std::min(std::max(_settings.rate, 0.0f), std::max(carried, std::fabs(_settings.speed) / spacing));
    _accumulator += rate * dt;
    int count = static_cast<int>(_accumulator);
    // The fraction carries over to later steps, so low rates still emit: 0.63 per step gives none,
    // then one with 0.26 kept.
    _accumulator -= static_cast<float>(count);
    Vector3 right = _rotation * Vector3::Right();
    Vector3 up = _rotation * Vector3::Up();
    float ratio = _settings.nozzleRadius / spacing;
    int pattern = std::max(1, static_cast<int>(ratio * ratio * 3.0f));
    for (int i = 0; i < count && (_freeCount > 0 || _nextSlot < Capacity()); ++i) {
        int k = _emittedTotal;
        // Spreads the batch over the distance travelled in this step; otherwise particles released
        // together would start in one plane.
        float along = _settings.speed * dt * (static_cast<float>(i) + 0.5f) / static_cast<float>(count);
        // The square root gives each ring an equal area, which keeps the disc evenly covered
        // instead of crowded at the centre.
        float r = _settings.nozzleRadius * std::sqrt((static_cast<float>(k % pattern) + 0.5f) / pattern);
        float angle = kGoldenAngle * static_cast<float>(k);
        Vector3 offset = right * (r * std::cos(angle)) + up * (r * std::sin(angle)) + forward * along;
        EmitAt(_position + offset, velocity);
    }
}

Emitter::BoxLattice Emitter::LatticeOf(Vector3 half) const {
    float spacing = 2.0f * _solver.Settings().particleRadius;
    return {std::max(1, static_cast<int>(2.0f * half.x / spacing)),
            std::max(1, static_cast<int>(2.0f * half.y / spacing)),
            std::max(1, static_cast<int>(2.0f * half.z / spacing))};
}

void Emitter::FillBox(Vector3 centre, Quaternion rotation, int count, Vector3 velocity) {
    float spacing = 2.0f * _solver.Settings().particleRadius;
    float jitter = _settings.jitter * spacing;
    Vector3 half = _settings.volumeHalfExtents;
    BoxLattice lattice = LatticeOf(half);
    Vector3 start = Vector3(-half.x, -half.y, -half.z) + Vector3::One() * (0.5f * spacing);
    count = std::min(count, lattice.Count());
    for (int n = 0; n < count && _nextSlot < Capacity(); ++n) {
        // x runs fastest, then z, then y, so a short count leaves the upper layers unfilled. With
        // nx = nz = 3, n = 10 gives x 1, z 0, y 1.
        int x = n % lattice.nx, z = (n / lattice.nx) % lattice.nz, y = n / (lattice.nx * lattice.nz);
        Vector3 local = start + Vector3(x * spacing, y * spacing, z * spacing) + LatticeJitter(n) * jitter;
        EmitAt(centre + rotation * local, velocity);
    }
}

}  // namespace Engine::Fluid
