// The particle passes of a fluid substep. Each pass reads the arrays of the previous pass and
// writes only the entries of its own particles, so the chunks may run on any thread.
#include <algorithm>
#include <bit>
#include <cmath>

#include "engine/fluid/Float4.h"
#include "engine/fluid/Solver.h"

namespace Engine::Fluid {

namespace {
constexpr int kChunk = 128;
constexpr float kTinyDistance = 1e-9f;
constexpr size_t kMaskBits = 32;
constexpr float kTouch = 1.01f;  // contact distance of the friction, in particle radii
// A collider is a candidate for a substep when it lies within kTouch + kSlack radii of the particle's
// predicted position; a particle that strays more than kStray radii from there tests every collider,
// so candidates only save work and never change a result.
constexpr float kSlack = 1.0f;
constexpr float kStray = 0.5f;
}  // namespace

void Solver::NearSolidsPass() {
    const float reach = (kTouch + kSlack) * _settings.particleRadius;
    const bool masked = _placed.size() <= kMaskBits;
    _pool->ParallelFor(_count, kChunk, [&](int begin, int end) {
        for (int i = begin; i < end; ++i) {
            size_t k = static_cast<size_t>(i);
            Vector3 p(_px[k], _py[k], _pz[k]);
            std::uint32_t near = 0;
            for (size_t c = 0; masked && c < _placed.size(); ++c) {
                const PlacedCollider& collider = _placed[c];
                if (collider.solid && collider.Near(p, reach) && collider.Surface(p).distance < reach)
                    near |= 1u << c;
            }
            _nearSolids[k] = near;
        }
    });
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

void Solver::DepenetrationPass() {
    float radius = _settings.particleRadius;
    _pool->ParallelFor(_count, kChunk, [&](int begin, int end) {
        for (int i = begin; i < end; ++i) {
            size_t k = static_cast<size_t>(i);
            Vector3 p(_x[k], _y[k], _z[k]);
            Vector4& v = _velocity[k];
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
        }
    });
}

void Solver::Predict(float dt, float maxSpeed) {
    Vector3 g = _settings.gravity * dt;
    float max2 = maxSpeed * maxSpeed;
    _pool->ParallelFor(_count, kChunk, [&](int begin, int end) {
        for (int i = begin; i < end; ++i) {
            size_t k = static_cast<size_t>(i);
            Vector4& v = _velocity[k];
            v.x += g.x, v.y += g.y, v.z += g.z;
            float s2 = v.x * v.x + v.y * v.y + v.z * v.z;
            if (s2 > max2) {
                float scale = maxSpeed / std::sqrt(s2);
                v.x *= scale, v.y *= scale, v.z *= scale;
            }
            _px[k] = _x[k] + v.x * dt;
            _py[k] = _y[k] + v.y * dt;
            _pz[k] = _z[k] + v.z * dt;
        }
    });
}

void Solver::DensityPass(bool first) {
    const float h = _kernelRadius, h2 = h * h, self = h2 * h2 * h2;
    const float norm = _densityNorm, gs = _gradientScale, eps = _epsilon, rest = _settings.restDensity;
    const Float4* points = _iterate.data();
    // The gradient norm scaling each multiplier changes little over the iterations of a substep, so
    // only the first pays for its square roots and divisions; later passes only sum kernel weights.
    auto rows = [&]<bool kGradients>(int begin, int end) {
        for (int i = begin; i < end; ++i) {
            const int* list = _grid.List(i);
            const int count = _grid.Count(i);
            Float4 pi = points[i];
            Float4 xi = Splat(pi[0]), yi = Splat(pi[1]), zi = Splat(pi[2]);
            Float4 sumW{}, gx{}, gy{}, gz{}, sumSq{};
            auto group = [&](int k, Float4 valid) {
                Float4 x, y, z, unused;
                GatherPoints(points, list + k, x, y, z, unused);
                Float4 dx = xi - x, dy = yi - y, dz = zi - z;
                Float4 r2 = dx * dx + dy * dy + dz * dz;
                Float4 q = Max(Splat(h2) - r2, Float4{}) * valid;
                sumW += q * q * q;
                if constexpr (kGradients) {
                    Float4 r = Sqrt(r2);
                    Float4 t = Max(Splat(h) - r, Float4{}) * valid;
                    Float4 gm = Splat(gs) * t * t;
                    Float4 c = gm / Max(r, Splat(kTinyDistance));
                    gx -= c * dx, gy -= c * dy, gz -= c * dz;
                    sumSq += gm * gm;
                }
            };
            // Full groups need no lane mask; only the last, padded one does.
            int k = 0;
            for (; k + 4 <= count; k += 4) group(k, Splat(1.0f));
            if (k < count) group(k, LaneMask(count - k));
            size_t m = static_cast<size_t>(i);
            if constexpr (kGradients) {
                float x = Sum4(gx), y = Sum4(gy), z = Sum4(gz);
                _lambdaScale[m] = 1.0f / (x * x + y * y + z * z + Sum4(sumSq) + eps);
            }
            float density = (self + Sum4(sumW)) * norm;
            // The multiplier goes out in units of the gradient kernel, as the corrections use it.
            pi[3] = -std::max(density - 1.0f, 0.0f) * _lambdaScale[m] * gs;
            _iterateLambda[m] = pi;
            _density[m] = density * rest;
        }
    };
    if (first)
        _pool->ParallelFor(_count, kChunk,
                           [&](int begin, int end) { rows.template operator()<true>(begin, end); });
    else
        _pool->ParallelFor(_count, kChunk,
                           [&](int begin, int end) { rows.template operator()<false>(begin, end); });
}

void Solver::CorrectionPass() {
    const float h = _kernelRadius, h2 = h * h, radius = _settings.particleRadius;
    const float tensileNorm = _tensileNorm, k = _settings.tensileStrength * _gradientScale;
    // The tensile term is zero beyond the tensile distance, where the kernel falls below its value
    // there; the bound has a margin for rounding.
    const float dq = _settings.tensileDistance * 2.0f * radius, dq2 = dq * dq * 1.001f;
    const Float4* points = _iterateLambda.data();
    _pool->ParallelFor(_count, kChunk, [&](int begin, int end) {
        for (int i = begin; i < end; ++i) {
            const int* list = _grid.List(i);
            int count = _grid.Count(i);
            Float4 pi = points[i];
            Float4 xi = Splat(pi[0]), yi = Splat(pi[1]), zi = Splat(pi[2]), li = Splat(pi[3]);
            Float4 ax{}, ay{}, az{};
            // Padding lanes are the particle itself: their zero offset adds nothing.
            for (int n = 0; n < count; n += 4) {
                Float4 x, y, z, lambda;
                GatherPoints(points, list + n, x, y, z, lambda);
                Float4 dx = xi - x, dy = yi - y, dz = zi - z;
                Float4 r2 = dx * dx + dy * dy + dz * dz;
                Float4 r = Sqrt(r2);
                Float4 t = Max(Splat(h) - r, Float4{});
                Float4 s = li + lambda;
                // Pairs closer than the tensile distance are rare: only their groups pay for the term.
                if (LessMask(r2, Splat(dq2)) != 0) [[unlikely]] {
                    Float4 q = Max(Splat(h2) - r2, Float4{});
                    Float4 w = q * q * q * Splat(tensileNorm);
                    Float4 w2 = w * w;
                    s -= Splat(k) * Max(w2 * w2 - Splat(1.0f), Float4{});
                }
                Float4 c = s * (t * t / Max(r, Splat(kTinyDistance)));
                ax -= c * dx, ay -= c * dy, az -= c * dz;
            }
            Vector3 p(pi[0] + Sum4(ax), pi[1] + Sum4(ay), pi[2] + Sum4(az));
            size_t m = static_cast<size_t>(i);
            ForNearSolids(m, p, [&](const PlacedCollider& collider) {
                if (!collider.Near(p)) return;
                SurfacePoint s = collider.Surface(p);
                if (s.distance < radius) p += s.normal * (radius - s.distance);
            });
            _iterate[m] = Float4{p.x, p.y, p.z, 0.0f};
        }
    });
}

void Solver::VelocityPass(float dt, float maxSpeed) {
    float inv = 1.0f / dt, radius = _settings.particleRadius, friction = _settings.friction;
    float touch = radius * kTouch;
    _pool->ParallelFor(_count, kChunk, [&](int begin, int end) {
        for (int i = begin; i < end; ++i) {
            size_t k = static_cast<size_t>(i);
            Float4 solved = _iterate[k];
            Vector3 p(solved[0], solved[1], solved[2]);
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
    });
}

void Solver::ViscosityPass(float dt) {
    const float h = _kernelRadius, h2 = h * h, self = h2 * h2 * h2;
    const float viscosity = _settings.viscosity;
    const float spacing = 2.0f * _settings.particleRadius;
    const float band = 0.5f * (h - spacing);
    const float cohesion = _settings.cohesion * _cohesionNorm * dt / (band * band);
    const Float4* points = _iterate.data();
    const Vector4* velocity = _velocity.data();
    _pool->ParallelFor(_count, kChunk, [&](int begin, int end) {
        for (int i = begin; i < end; ++i) {
            const int* list = _grid.List(i);
            const int count = _grid.Count(i);
            Float4 pi = points[i];
            Float4 xi = Splat(pi[0]), yi = Splat(pi[1]), zi = Splat(pi[2]);
            Float4 vi = Load4(velocity[i]);
            Float4 sumW{}, blend{}, cx{}, cy{}, cz{};
            // blend sums w (v_j - v_i) as the sum of w v_j less the weight sum times v_i.
            auto group = [&](int n, Float4 valid) {
                const int* j = list + n;
                Float4 x, y, z, unused;
                GatherPoints(points, j, x, y, z, unused);
                Float4 dx = x - xi, dy = y - yi, dz = z - zi;
                Float4 r2 = dx * dx + dy * dy + dz * dz;
                Float4 q = Max(Splat(h2) - r2, Float4{}) * valid;
                Float4 w = q * q * q;
                sumW += w;
                blend += Splat(w[0]) * Load4(velocity[j[0]]) + Splat(w[1]) * Load4(velocity[j[1]]) +
                         Splat(w[2]) * Load4(velocity[j[2]]) + Splat(w[3]) * Load4(velocity[j[3]]);
                if (cohesion != 0.0f) {
                    Float4 r = Sqrt(r2);
                    Float4 reach = (r - Splat(spacing)) * (Splat(h) - r) / Max(r, Splat(kTinyDistance));
                    Float4 pull = r < Splat(h) ? reach : Float4{};
                    cx += pull * dx, cy += pull * dy, cz += pull * dz;
                }
            };
            int n = 0;
            for (; n + 4 <= count; n += 4) group(n, Splat(1.0f));
            if (n < count) group(n, LaneMask(count - n));
            float weights = Sum4(sumW);
            blend -= Splat(weights) * vi;
            Float4 c{Sum4(cx), Sum4(cy), Sum4(cz), 0.0f};
            Float4 out = vi + Splat(viscosity / (self + weights)) * blend + Splat(cohesion) * c;
            _velocityNext[static_cast<size_t>(i)] = {out[0], out[1], out[2], 0.0f};
            _speed[static_cast<size_t>(i)] = std::sqrt(out[0] * out[0] + out[1] * out[1] + out[2] * out[2]);
        }
    });
    _velocity.swap(_velocityNext);
}

// Each chunk writes its contacts into its own share of one array, room for one contact per particle
// and collider, and the shares are then closed up in chunk order: the array only grows with the
// particle and collider counts, never with the number of contacts.
void Solver::BuildContacts() {
    float radius = _settings.particleRadius, margin = _settings.contactMargin;
    size_t perParticle = _placed.size();
    if (_contacts.size() < Size() * perParticle) _contacts.resize(Size() * perParticle);
    int chunks = (_count + kChunk - 1) / kChunk;
    if (static_cast<int>(_chunkContactCounts.size()) < chunks)
        _chunkContactCounts.resize(static_cast<size_t>(chunks));
    _pool->ParallelFor(_count, kChunk, [&](int begin, int end) {
        Contact* out = _contacts.data() + static_cast<size_t>(begin) * perParticle;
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
    });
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
