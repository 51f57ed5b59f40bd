// The particle passes of a fluid substep. Each pass reads the arrays of the previous pass and
// writes only the entries of its own particles, so the chunks may run on any thread.
#include <algorithm>
#include <cmath>

#include "engine/fluid/Solver.h"

namespace Engine::Fluid {

namespace {
constexpr int kChunk = 256;
constexpr float kTinyDistance = 1e-9f;
}  // namespace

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

void Solver::DensityPass() {
    const float h = _kernelRadius, h2 = h * h, self = h2 * h2 * h2;
    const float norm = _densityNorm, gs = _gradientScale, eps = _epsilon, rest = _settings.restDensity;
    const float* px = _px.data();
    const float* py = _py.data();
    const float* pz = _pz.data();
    _pool->ParallelFor(_count, kChunk, [&](int begin, int end) {
        for (int i = begin; i < end; ++i) {
            const int* list = _grid.List(i);
            int count = _grid.Count(i);
            float xi = px[i], yi = py[i], zi = pz[i];
            float sumW = self, gx = 0.0f, gy = 0.0f, gz = 0.0f, sumSq = 0.0f;
            for (int k = 0; k < count; ++k) {
                int j = list[k];
                float dx = xi - px[j], dy = yi - py[j], dz = zi - pz[j];
                float r2 = dx * dx + dy * dy + dz * dz;
                float q = std::max(h2 - r2, 0.0f);
                float r = std::sqrt(r2);
                float t = std::max(h - r, 0.0f);
                float gm = gs * t * t;
                float c = gm / std::max(r, kTinyDistance);
                sumW += q * q * q;
                gx -= c * dx, gy -= c * dy, gz -= c * dz;
                sumSq += gm * gm;
            }
            float density = sumW * norm;
            float constraint = std::max(density - 1.0f, 0.0f);
            _lambda[static_cast<size_t>(i)] = -constraint / (gx * gx + gy * gy + gz * gz + sumSq + eps);
            _density[static_cast<size_t>(i)] = density * rest;
        }
    });
}

void Solver::CorrectionPass() {
    const float h = _kernelRadius, h2 = h * h;
    const float gs = _gradientScale, tensileNorm = _tensileNorm, k = _settings.tensileStrength;
    const float* px = _px.data();
    const float* py = _py.data();
    const float* pz = _pz.data();
    const float* lambda = _lambda.data();
    _pool->ParallelFor(_count, kChunk, [&](int begin, int end) {
        for (int i = begin; i < end; ++i) {
            const int* list = _grid.List(i);
            int count = _grid.Count(i);
            float xi = px[i], yi = py[i], zi = pz[i], li = lambda[i];
            float dx_ = 0.0f, dy_ = 0.0f, dz_ = 0.0f;
            for (int n = 0; n < count; ++n) {
                int j = list[n];
                float dx = xi - px[j], dy = yi - py[j], dz = zi - pz[j];
                float r2 = dx * dx + dy * dy + dz * dz;
                float q = std::max(h2 - r2, 0.0f);
                float r = std::sqrt(r2);
                float t = std::max(h - r, 0.0f);
                float w = q * q * q * tensileNorm;
                float w2 = w * w;
                float s = li + lambda[j] - k * std::max(w2 * w2 - 1.0f, 0.0f);
                float c = s * gs * t * t / std::max(r, kTinyDistance);
                dx_ -= c * dx, dy_ -= c * dy, dz_ -= c * dz;
            }
            size_t m = static_cast<size_t>(i);
            _qx[m] = xi + dx_;
            _qy[m] = yi + dy_;
            _qz[m] = zi + dz_;
        }
    });
}

void Solver::CollisionPass(float* x, float* y, float* z) {
    float radius = _settings.particleRadius;
    _pool->ParallelFor(_count, kChunk, [&](int begin, int end) {
        for (const PlacedCollider& collider : _placed) {
            if (!collider.solid) continue;
            for (int i = begin; i < end; ++i) {
                Vector3 p(x[i], y[i], z[i]);
                if (!collider.Near(p)) continue;
                SurfacePoint s = collider.Surface(p);
                if (s.distance >= radius) continue;
                p += s.normal * (radius - s.distance);
                x[i] = p.x, y[i] = p.y, z[i] = p.z;
            }
        }
    });
}

void Solver::VelocityPass(float dt, float maxSpeed) {
    float inv = 1.0f / dt, radius = _settings.particleRadius, friction = _settings.friction;
    float touch = radius * 1.01f;
    _pool->ParallelFor(_count, kChunk, [&](int begin, int end) {
        for (int i = begin; i < end; ++i) {
            size_t k = static_cast<size_t>(i);
            Vector3 p(_px[k], _py[k], _pz[k]);
            Vector3 v = (p - Vector3(_x[k], _y[k], _z[k])) * inv;
            for (const PlacedCollider& collider : _placed) {
                if (!collider.solid || !collider.Near(p)) continue;
                SurfacePoint s = collider.Surface(p);
                if (s.distance >= touch) continue;
                Vector3 relative = v - collider.velocity;
                float normal = Vector3::Dot(relative, s.normal);
                Vector3 sliding = relative - s.normal * normal;
                v = collider.velocity + s.normal * std::max(normal, 0.0f) + sliding * (1.0f - friction);
            }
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
    const float* x = _x.data();
    const float* y = _y.data();
    const float* z = _z.data();
    const Vector4* velocity = _velocity.data();
    _pool->ParallelFor(_count, kChunk, [&](int begin, int end) {
        for (int i = begin; i < end; ++i) {
            const int* list = _grid.List(i);
            int count = _grid.Count(i);
            float xi = x[i], yi = y[i], zi = z[i];
            Vector4 vi = velocity[i];
            float sumW = self, ax = 0.0f, ay = 0.0f, az = 0.0f, cx = 0.0f, cy = 0.0f, cz = 0.0f;
            for (int n = 0; n < count; ++n) {
                int j = list[n];
                float dx = x[j] - xi, dy = y[j] - yi, dz = z[j] - zi;
                float r2 = dx * dx + dy * dy + dz * dz;
                float q = std::max(h2 - r2, 0.0f);
                float w = q * q * q;
                const Vector4& vj = velocity[j];
                sumW += w;
                ax += w * (vj.x - vi.x), ay += w * (vj.y - vi.y), az += w * (vj.z - vi.z);
                if (cohesion != 0.0f) {
                    float r = std::sqrt(r2);
                    float pull = r < h ? (r - spacing) * (h - r) / std::max(r, kTinyDistance) : 0.0f;
                    cx += pull * dx, cy += pull * dy, cz += pull * dz;
                }
            }
            float blend = viscosity / sumW;
            Vector4 out{vi.x + blend * ax + cohesion * cx, vi.y + blend * ay + cohesion * cy,
                        vi.z + blend * az + cohesion * cz, 0.0f};
            _velocityNext[static_cast<size_t>(i)] = out;
            _speed[static_cast<size_t>(i)] = std::sqrt(out.x * out.x + out.y * out.y + out.z * out.z);
        }
    });
    _velocity.swap(_velocityNext);
}

void Solver::BuildContacts() {
    _contacts.clear();
    float radius = _settings.particleRadius, margin = _settings.contactMargin;
    int chunks = (_count + kChunk - 1) / kChunk;
    if (static_cast<int>(_chunkContacts.size()) < chunks) _chunkContacts.resize(static_cast<size_t>(chunks));
    _pool->ParallelFor(_count, kChunk, [&](int begin, int end) {
        std::vector<Contact>& out = _chunkContacts[static_cast<size_t>(begin / kChunk)];
        out.clear();
        for (int i = begin; i < end; ++i) {
            Vector3 p = Position(i);
            for (const PlacedCollider& collider : _placed) {
                if (!collider.Near(p)) continue;
                SurfacePoint s = collider.Surface(p);
                float distance = s.distance - radius;
                if (distance < margin) out.push_back({distance, i, collider.handle, s.normal});
            }
        }
    });
    for (int c = 0; c < chunks; ++c) {
        const std::vector<Contact>& chunk = _chunkContacts[static_cast<size_t>(c)];
        _contacts.insert(_contacts.end(), chunk.begin(), chunk.end());
    }
}

}  // namespace Engine::Fluid
