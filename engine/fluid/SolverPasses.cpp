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

// A group of kGroup particles tests only the colliders whose bounds meet the box around its points
// (the particles are sorted by cell, so a group's box is small). A collider left out fails Near()
// for every point in the box, so this only saves tests. Beyond kGroupBits colliders every one is
// tested.
constexpr int kGroup = 16;
constexpr size_t kGroupBits = 64;

struct PointBox {
    Vector3 lo{INFINITY, INFINITY, INFINITY};
    Vector3 hi{-INFINITY, -INFINITY, -INFINITY};

    // A NaN point is left out: Near() fails for it whatever the box.
    void Add(Vector3 p) {
        lo = {p.x < lo.x ? p.x : lo.x, p.y < lo.y ? p.y : lo.y, p.z < lo.z ? p.z : lo.z};
        hi = {p.x > hi.x ? p.x : hi.x, p.y > hi.y ? p.y : hi.y, p.z > hi.z ? p.z : hi.z};
    }
    bool Holds(Vector3 p) const {
        return p.x >= lo.x && p.x <= hi.x && p.y >= lo.y && p.y <= hi.y && p.z >= lo.z && p.z <= hi.z;
    }
    // Whether Near(p, extra) may hold for some p in the box: the same sums as Near(), so no rounding
    // differs.
    bool Meets(const PlacedCollider& c, float extra) const {
        return hi.x >= c.boundsMin.x - extra && lo.x <= c.boundsMax.x + extra &&
               hi.y >= c.boundsMin.y - extra && lo.y <= c.boundsMax.y + extra &&
               hi.z >= c.boundsMin.z - extra && lo.z <= c.boundsMax.z + extra;
    }
};

PointBox BoxOf(const float* x, const float* y, const float* z, int begin, int end) {
    PointBox box;
    for (int i = begin; i < end; ++i) {
        size_t k = static_cast<size_t>(i);
        box.Add({x[k], y[k], z[k]});
    }
    return box;
}

// Bits c and above of a mask of count colliders.
std::uint64_t From(size_t c, size_t count) {
    std::uint64_t all = count >= 64 ? ~std::uint64_t{0} : (std::uint64_t{1} << count) - 1;
    return c >= 64 ? 0 : all & (~std::uint64_t{0} << c);
}

// Bit c set for each collider (each solid one when solidOnly) whose bounds grown by extra meet the box.
std::uint64_t CollidersMeeting(std::span<const PlacedCollider> placed, const PointBox& box, float extra,
                               bool solidOnly) {
    if (placed.size() > kGroupBits) return ~std::uint64_t{0};
    std::uint64_t meeting = 0;
    for (size_t c = 0; c < placed.size(); ++c) {
        if ((placed[c].solid || !solidOnly) && box.Meets(placed[c], extra)) meeting |= std::uint64_t{1} << c;
    }
    return meeting;
}

// Calls visit(c) for each collider c of a group's mask in table order. When visit returns true (its
// particle has left the group's box) every later collider is visited too.
template <typename Visit>
void ForGroupColliders(size_t count, std::uint64_t mask, Visit&& visit) {
    if (count > kGroupBits) {
        for (size_t c = 0; c < count; ++c) visit(c);
        return;
    }
    for (std::uint64_t left = mask; left != 0; left &= left - 1) {
        size_t c = static_cast<size_t>(std::countr_zero(left));
        if (visit(c)) left |= From(c + 1, count);
    }
}

// Calls visit(i, box, colliders) for each particle i of [begin, end), with the box of its group and
// the mask of the colliders (the solid ones when solidOnly) whose bounds grown by extra meet it.
template <typename Visit>
void ForGroupedParticles(std::span<const PlacedCollider> placed, const float* x, const float* y,
                         const float* z, int begin, int end, float extra, bool solidOnly, Visit&& visit) {
    for (int group = begin; group < end; group += kGroup) {
        int last = std::min(end, group + kGroup);
        PointBox box = BoxOf(x, y, z, group, last);
        std::uint64_t colliders = CollidersMeeting(placed, box, extra, solidOnly);
        for (int i = group; i < last; ++i) visit(i, box, colliders);
    }
}

// What the correction and velocity loops read of the solver, copied before the particle loop: the
// out-of-line surface call would otherwise make every particle load them again.
struct NearSolidsView {
    const PlacedCollider* placed;
    size_t count;
    const std::uint32_t* near;
    const float *px, *py, *pz;
    float stray2;

    // Calls visit(collider) for each solid collider that may reach particle k now at p, in table order.
    template <typename Visit>
    void ForEach(size_t k, Vector3 p, Visit&& visit) const {
        Vector3 predicted(px[k], py[k], pz[k]);
        if (count > kMaskBits || (p - predicted).SqrMagnitude() > stray2) {
            for (size_t c = 0; c < count; ++c) {
                if (placed[c].solid) visit(placed[c]);
            }
            return;
        }
        for (std::uint32_t bits = near[k]; bits != 0; bits &= bits - 1)
            visit(placed[static_cast<size_t>(std::countr_zero(bits))]);
    }
};

NearSolidsView ViewOf(std::span<const PlacedCollider> placed, std::span<const std::uint32_t> near,
                      const float* px, const float* py, const float* pz, float particleRadius) {
    float stray = kStray * particleRadius;
    return {placed.data(), placed.size(), near.data(), px, py, pz, stray * stray};
}
}  // namespace

void Solver::FindNearSolids(int begin, int end) {
    if (_placed.size() > kMaskBits) {
        std::fill(_nearSolids.begin() + begin, _nearSolids.begin() + end, 0u);
        return;
    }
    const float reach = (kTouch + kSlack) * _settings.particleRadius;
    const PlacedCollider* placed = _placed.data();
    const float *px = _px.data(), *py = _py.data(), *pz = _pz.data();
    std::uint32_t* nearSolids = _nearSolids.data();
    ForGroupedParticles(
        _placed, px, py, pz, begin, end, reach, true, [&](int i, const PointBox&, std::uint64_t colliders) {
            size_t k = static_cast<size_t>(i);
            Vector3 predicted(px[k], py[k], pz[k]);
            std::uint32_t near = 0;
            for (std::uint64_t left = colliders; left != 0; left &= left - 1) {
                int c = std::countr_zero(left);
                const PlacedCollider& collider = placed[c];
                if (collider.Near(predicted, reach) && collider.Surface(predicted).distance < reach)
                    near |= 1u << c;
            }
            nearSolids[k] = near;
        });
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
    const PlacedCollider* placed = _placed.data();
    const size_t count = _placed.size();
    float *x = _x.data(), *y = _y.data(), *z = _z.data();
    float *px = _px.data(), *py = _py.data(), *pz = _pz.data();
    // A group's box is taken before any of its particles moves.
    ForGroupedParticles(
        _placed, x, y, z, begin, end, 0.0f, true, [&](int i, const PointBox& box, std::uint64_t colliders) {
            size_t k = static_cast<size_t>(i);
            Vector3 p(x[k], y[k], z[k]);
            Vector4& v = velocity[k];
            ForGroupColliders(count, colliders, [&](size_t c) {
                const PlacedCollider& collider = placed[c];
                if (!collider.solid || !collider.Near(p)) return false;
                SurfacePoint s = collider.Surface(p);
                if (s.distance >= radius) return false;
                p += s.normal * (radius - s.distance);
                float approach = (v.x - collider.velocity.x) * s.normal.x +
                                 (v.y - collider.velocity.y) * s.normal.y +
                                 (v.z - collider.velocity.z) * s.normal.z;
                if (approach < 0.0f)
                    v.x -= approach * s.normal.x, v.y -= approach * s.normal.y, v.z -= approach * s.normal.z;
                // Pushed out of the group's box, the point may meet colliders the group left out.
                return !box.Holds(p);
            });
            x[k] = p.x, y[k] = p.y, z[k] = p.z;
            v.x += g.x, v.y += g.y, v.z += g.z;
            float s2 = v.x * v.x + v.y * v.y + v.z * v.z;
            if (s2 > max2) {
                float scale = maxSpeed / std::sqrt(s2);
                v.x *= scale, v.y *= scale, v.z *= scale;
            }
            px[k] = p.x + v.x * dt;
            py[k] = p.y + v.y * dt;
            pz[k] = p.z + v.z * dt;
        });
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
    const NearSolidsView solids =
        ViewOf(_placed, _nearSolids, _px.data(), _py.data(), _pz.data(), _settings.particleRadius);
    Vector4* iterate = _iterate.data();
    _pool->ParallelFor(_count, kChunk, [&](int begin, int end) {
        _kernels->correction(job, begin, end);
        for (int i = begin; i < end; ++i) {
            size_t m = static_cast<size_t>(i);
            Vector4& point = iterate[m];
            Vector3 p(point.x, point.y, point.z);
            solids.ForEach(m, p, [&](const PlacedCollider& collider) {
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
    const NearSolidsView solids =
        ViewOf(_placed, _nearSolids, _px.data(), _py.data(), _pz.data(), _settings.particleRadius);
    const Vector4* iterate = _iterate.data();
    float *x = _x.data(), *y = _y.data(), *z = _z.data();
    Vector4* velocity = _velocity.data();
    for (int i = begin; i < end; ++i) {
        size_t k = static_cast<size_t>(i);
        const Vector4& solved = iterate[k];
        Vector3 p(solved.x, solved.y, solved.z);
        Vector3 v = (p - Vector3(x[k], y[k], z[k])) * inv;
        solids.ForEach(k, p, [&](const PlacedCollider& collider) {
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
        velocity[k] = {v.x, v.y, v.z, 0.0f};
        x[k] = p.x, y[k] = p.y, z[k] = p.z;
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
    const PlacedCollider* placed = _placed.data();
    const float *x = _x.data(), *y = _y.data(), *z = _z.data();
    size_t written = 0;
    ForGroupedParticles(_placed, x, y, z, begin, end, 0.0f, false,
                        [&](int i, const PointBox&, std::uint64_t colliders) {
                            size_t k = static_cast<size_t>(i);
                            Vector3 p(x[k], y[k], z[k]);
                            ForGroupColliders(_placed.size(), colliders, [&](size_t c) {
                                const PlacedCollider& collider = placed[c];
                                if (!collider.Near(p)) return false;
                                SurfacePoint s = collider.Surface(p);
                                float distance = s.distance - radius;
                                if (distance < margin)
                                    out[written++] = {distance, i, collider.handle, s.normal};
                                return false;
                            });
                        });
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
