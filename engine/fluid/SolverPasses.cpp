// The particle passes of a fluid substep. Each pass reads the arrays of the previous pass and
// writes only the entries of its own particles, so the chunks may run on any thread.
#include <algorithm>
#include <bit>
#include <cmath>

#include "engine/fluid/Solver.h"

namespace Engine::Fluid {

namespace {
constexpr int kChunk = 128;
constexpr size_t kMaskBits = 32;
constexpr float kTouch = 1.01f;  // contact distance of the friction, in particle radii
// A collider is a candidate for a substep when it lies within kTouch + kSlack radii of the particle's
// predicted position; a particle that strays more than kStray radii from there tests every collider,
// so candidates only save work and never change a result.
constexpr float kSlack = 1.0f;
constexpr float kStray = 0.5f;
}  // namespace

std::uint32_t Solver::NearSolids(Vector3 predicted) const {
    if (_placed.size() > kMaskBits) return 0;
    const float reach = (kTouch + kSlack) * _settings.particleRadius;
    std::uint32_t near = 0;
    for (size_t c = 0; c < _placed.size(); ++c) {
        const PlacedCollider& collider = _placed[c];
        if (collider.solid && collider.Near(predicted, reach) && collider.Surface(predicted).distance < reach)
            near |= 1u << c;
    }
    return near;
}

template <typename Visit>
void Solver::ForNearSolids(size_t particle, Vector3 p, Visit&& visit) const {
    Vector3 predicted(_px[particle], _py[particle], _pz[particle]);
    float stray = kStray * _settings.particleRadius;
    if (_placed.size() > kMaskBits || (p - predicted).SqrMagnitude() > stray * stray) {
        for (const PlacedCollider& collider : _placed) {
            if (collider.solid) visit(collider);
        }
        return;
    }
    for (std::uint32_t near = _nearSolids[particle]; near != 0; near &= near - 1)
        visit(_placed[static_cast<size_t>(std::countr_zero(near))]);
}

void Solver::PredictPass(float dt, float maxSpeed) {
    _pool->ParallelFor(_count, kChunk, [&](int begin, int end) {
        PredictParticles(_velocity.data(), begin, end, dt, maxSpeed);
    });
}

// Per particle: out of any solid it starts in (without gaining speed beyond the solid's), then
// gravity, the speed limit and the predicted position.
void Solver::PredictParticles(Vector4* velocity, int begin, int end, float dt, float maxSpeed) {
    const float radius = _settings.particleRadius, max2 = maxSpeed * maxSpeed;
    const Vector3 g = _settings.gravity * dt;
    for (int i = begin; i < end; ++i) {
        size_t k = static_cast<size_t>(i);
        Vector3 p(_x[k], _y[k], _z[k]);
        Vector4& v = velocity[k];
        for (const PlacedCollider& collider : _placed) {
            if (!collider.solid || !collider.Near(p)) continue;
            SurfacePoint s = collider.Surface(p);
            if (s.distance >= radius) continue;
            p += s.normal * (radius - s.distance);
            float approach = (v.x - collider.velocity.x) * s.normal.x +
                             (v.y - collider.velocity.y) * s.normal.y +
                             (v.z - collider.velocity.z) * s.normal.z;
            if (approach < 0.0f)
                v.x -= approach * s.normal.x, v.y -= approach * s.normal.y, v.z -= approach * s.normal.z;
        }
        _x[k] = p.x, _y[k] = p.y, _z[k] = p.z;
        v.x += g.x, v.y += g.y, v.z += g.z;
        float s2 = v.x * v.x + v.y * v.y + v.z * v.z;
        if (s2 > max2) {
            float scale = maxSpeed / std::sqrt(s2);
            v.x *= scale, v.y *= scale, v.z *= scale;
        }
        _px[k] = p.x + v.x * dt;
        _py[k] = p.y + v.y * dt;
        _pz[k] = p.z + v.z * dt;
    }
}

NeighbourLists Solver::Lists() const {
    return {_grid.Entries(), _grid.Starts(), _grid.Counts()};
}

void Solver::DensityPass(bool first) {
    DensityJob job;
    job.lists = Lists();
    job.points = &_iterate.data()->x;
    job.kernelRadius = _kernelRadius;
    job.densityNorm = _densityNorm;
    job.gradientScale = _gradientScale;
    job.epsilon = _epsilon;
    job.restDensity = _settings.restDensity;
    job.lambdaScale = _lambdaScale.data();
    job.pointsWithLambda = &_iterateLambda.data()->x;
    job.density = _density.data();
    // The gradient norm scaling each multiplier changes little over the iterations of a substep, so
    // only the first pays for its square roots and divisions; later passes only sum kernel weights.
    PassKernels::DensityLoop loop = first ? _kernels->densityWithGradients : _kernels->density;
    _pool->ParallelFor(_count, kChunk, [&](int begin, int end) { loop(job, begin, end); });
}

void Solver::CorrectionPass(const VelocityUpdate* velocities) {
    const float radius = _settings.particleRadius;
    CorrectionJob job;
    job.lists = Lists();
    job.pointsWithLambda = &_iterateLambda.data()->x;
    job.kernelRadius = _kernelRadius;
    job.tensileNorm = _tensileNorm;
    job.tensileScale = _settings.tensileStrength * _gradientScale;
    job.corrected = &_iterate.data()->x;
    _pool->ParallelFor(_count, kChunk, [&](int begin, int end) {
        _kernels->correction(job, begin, end);
        for (int i = begin; i < end; ++i) {
            size_t m = static_cast<size_t>(i);
            Vector4& point = _iterate[m];
            Vector3 p(point.x, point.y, point.z);
            ForNearSolids(m, p, [&](const PlacedCollider& collider) {
                if (!collider.Near(p)) return;
                SurfacePoint s = collider.Surface(p);
                if (s.distance < radius) p += s.normal * (radius - s.distance);
            });
            point = {p.x, p.y, p.z, 0.0f};
        }
        // A particle's velocity needs only its own final point: no other chunk waits for it.
        if (velocities) UpdateVelocities(*velocities, begin, end);
    });
}

void Solver::UpdateVelocities(const VelocityUpdate& update, int begin, int end) {
    float inv = 1.0f / update.dt, radius = _settings.particleRadius, friction = _settings.friction;
    float touch = radius * kTouch, maxSpeed = update.maxSpeed;
    for (int i = begin; i < end; ++i) {
        size_t k = static_cast<size_t>(i);
        const Vector4& solved = _iterate[k];
        Vector3 p(solved.x, solved.y, solved.z);
        Vector3 v = (p - Vector3(_x[k], _y[k], _z[k])) * inv;
        ForNearSolids(k, p, [&](const PlacedCollider& collider) {
            if (!collider.Near(p)) return;
            SurfacePoint s = collider.Surface(p);
            if (s.distance >= touch) return;
            Vector3 relative = v - collider.velocity;
            float normal = Vector3::Dot(relative, s.normal);
            Vector3 sliding = relative - s.normal * normal;
            v = collider.velocity + s.normal * std::max(normal, 0.0f) + sliding * (1.0f - friction);
        });
        float s2 = v.SqrMagnitude();
        if (s2 > maxSpeed * maxSpeed) v *= maxSpeed / std::sqrt(s2);
        _velocity[k] = {v.x, v.y, v.z, 0.0f};
        _x[k] = p.x, _y[k] = p.y, _z[k] = p.z;
    }
}

void Solver::ViscosityPass(float dt, float maxSpeed, bool lastSubstep) {
    const float h = _kernelRadius, spacing = 2.0f * _settings.particleRadius;
    const float band = 0.5f * (h - spacing);
    ViscosityJob job;
    job.lists = Lists();
    job.points = &_iterate.data()->x;
    job.velocity = &_velocity.data()->x;
    job.kernelRadius = h;
    job.viscosity = _settings.viscosity;
    job.spacing = spacing;
    job.cohesion = _settings.cohesion * _cohesionNorm * dt / (band * band);
    job.velocityNext = &_velocityNext.data()->x;
    job.speed = _speed.data();
    if (lastSubstep) PrepareContacts();
    _pool->ParallelFor(_count, kChunk, [&](int begin, int end) {
        _kernels->viscosity(job, begin, end);
        // Both need only the chunk's own particles: the contacts their final positions, the next
        // substep's prediction their new velocities (still in the next array).
        if (lastSubstep)
            CollectContacts(begin, end);
        else
            PredictParticles(_velocityNext.data(), begin, end, dt, maxSpeed);
    });
    _velocity.swap(_velocityNext);
    if (lastSubstep) CloseUpContacts();
}

// Each chunk writes its contacts into its own share of one array, room for one contact per particle
// and collider, and the shares are then closed up in chunk order: the array only grows with the
// particle and collider counts, never with the number of contacts.
void Solver::PrepareContacts() {
    size_t perParticle = _placed.size();
    if (_contacts.size() < Size() * perParticle) _contacts.resize(Size() * perParticle);
    size_t chunks = (Size() + kChunk - 1) / kChunk;
    if (_chunkContactCounts.size() < chunks) _chunkContactCounts.resize(chunks);
}

void Solver::CollectContacts(int begin, int end) {
    float radius = _settings.particleRadius, margin = _settings.contactMargin;
    Contact* out = _contacts.data() + static_cast<size_t>(begin) * _placed.size();
    size_t written = 0;
    for (int i = begin; i < end; ++i) {
        Vector3 p = Position(i);
        for (const PlacedCollider& collider : _placed) {
            if (!collider.Near(p)) continue;
            SurfacePoint s = collider.Surface(p);
            float distance = s.distance - radius;
            if (distance < margin) out[written++] = {distance, i, collider.handle, s.normal};
        }
    }
    _chunkContactCounts[static_cast<size_t>(begin / kChunk)] = written;
}

void Solver::CloseUpContacts() {
    size_t perParticle = _placed.size();
    int chunks = (_count + kChunk - 1) / kChunk;
    _contactCount = 0;
    for (int c = 0; c < chunks; ++c) {
        auto from =
            _contacts.begin() + static_cast<std::ptrdiff_t>(static_cast<size_t>(c) * kChunk * perParticle);
        size_t written = _chunkContactCounts[static_cast<size_t>(c)];
        std::copy(from, from + static_cast<std::ptrdiff_t>(written),
                  _contacts.begin() + static_cast<std::ptrdiff_t>(_contactCount));
        _contactCount += written;
    }
}

}  // namespace Engine::Fluid
