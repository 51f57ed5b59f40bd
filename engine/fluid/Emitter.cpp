/*
 * Turns step time into new particles and keeps the map from pool slots to solver particle indices.
 * Emit chooses between a nozzle stream and a one-time box fill, and both take their slots through
 * EmitAt. The slot is a particle's lasting identity, while its solver index can be rewritten
 * through MoveParticle. Removal empties the slot and, with recycling on, queues it for EmitAt to
 * use again.
 */
#include "engine/fluid/Emitter.h"

#include <algorithm>
#include <cmath>

#include "engine/fluid/Solver.h"

namespace Engine::Fluid {

namespace {
constexpr float kGoldenAngle = 2.39996323f;
constexpr float kPi = 3.14159265f;
}  // namespace

Emitter::Emitter(Solver& solver, const EmitterSettings& settings, const void* owner)
    : _solver(solver), _settings(settings), _owner(owner) {
    // A negative capacity becomes an empty pool; cast to size_t it would ask for a huge array.
    _settings.capacity = std::max(_settings.capacity, 0);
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
        // Appends at the ring's tail, wrapping around: with capacity 4, head 3 and two queued
        // slots, the index is (3 + 2) % 4 = 1.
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

// Callers must make sure a slot is left, because the capacity is not checked here. Freed slots go
// first, oldest first; an unused slot is taken only when the ring is empty.
void Emitter::EmitAt(Vector3 position, Vector3 velocity) {
    int slot;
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

void Emitter::Emit(float dt) {
    if (!_emitting) return;
    Vector3 forward = _rotation * Vector3::Forward();
    Vector3 velocity = forward * _settings.speed + _settings.initialVelocity;
    if (_settings.shape == EmitterShape::Volume) {
        if (!_filled) FillVolume(velocity);
        _filled = true;
        return;
    }
    // A nozzle cannot release more than its cross-section carries at its speed without overlap.
    float spacing = 2.0f * _solver.Settings().particleRadius;
    // Disc area times speed, divided by one spacing cube per particle. With radius 0.1, speed 1
    // and spacing 0.1 this gives about 31 per second, so a rate of 200 is cut to 31. A very thin
    // nozzle still gets speed / spacing, a single file.
    float carried = kPi * _settings.nozzleRadius * _settings.nozzleRadius * std::fabs(_settings.speed) /
                    (spacing * spacing * spacing);
    float rate =
        std::min(std::max(_settings.rate, 0.0f), std::max(carried, std::fabs(_settings.speed) / spacing));
    // The fraction carries over between steps: 130 per second at 0.02 s gives 2.6, so 2 are
    // emitted and 0.6 stays for the next step.
    _accumulator += rate * dt;
    int count = static_cast<int>(_accumulator);
    _accumulator -= static_cast<float>(count);
    Vector3 right = _rotation * Vector3::Right();
    Vector3 up = _rotation * Vector3::Up();
    float ratio = _settings.nozzleRadius / spacing;
    int pattern = std::max(1, static_cast<int>(ratio * ratio * 3.0f));
    for (int i = 0; i < count && (_freeCount > 0 || _nextSlot < Capacity()); ++i) {
        int k = _emittedTotal;
        // Spreads the batch over the distance covered in this step, so that it does not start as
        // one flat clump.
        float along = _settings.speed * dt * (static_cast<float>(i) + 0.5f) / static_cast<float>(count);
        // The square root gives each ring an equal share of the disc's area; without it particles
        // would crowd the centre.
        float r = _settings.nozzleRadius * std::sqrt((static_cast<float>(k % pattern) + 0.5f) / pattern);
        float angle = kGoldenAngle * static_cast<float>(k);
        Vector3 offset = right * (r * std::cos(angle)) + up * (r * std::sin(angle)) + forward * along;
        EmitAt(_position + offset, velocity);
    }
}

void Emitter::FillVolume(Vector3 velocity) {
    float spacing = 2.0f * _solver.Settings().particleRadius;
    Vector3 half = _settings.volumeHalfExtents;
    // Counts round down but stay at least 1: a side of 1.0 at spacing 0.3 holds 3 particles,
    // centred at -0.35, -0.05 and 0.25.
    int nx = std::max(1, static_cast<int>(2.0f * half.x / spacing));
    int ny = std::max(1, static_cast<int>(2.0f * half.y / spacing));
    int nz = std::max(1, static_cast<int>(2.0f * half.z / spacing));
    Vector3 start = Vector3(-half.x, -half.y, -half.z) + Vector3::One() * (0.5f * spacing);
    for (int y = 0; y < ny; ++y) {
        for (int z = 0; z < nz; ++z) {
            for (int x = 0; x < nx; ++x) {
                if (_nextSlot >= Capacity()) return;
                Vector3 local = start + Vector3(x * spacing, y * spacing, z * spacing);
                EmitAt(_position + _rotation * local, velocity);
            }
        }
    }
}

}  // namespace Engine::Fluid
