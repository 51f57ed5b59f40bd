#pragma once
// How each tweenable value type is stored in a tween: as up to four floats and a kind
// that picks the interpolation (component-wise, or spherical for rotations).
#include <cstdint>

#include "engine/math/Color.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace Engine::TweenDetail {

/// What a tween interpolates; Jump is a local position with hops, Sequence holds other tweens.
enum class ValueKind : uint8_t { Float, Vector2, Vector3, Color, Quaternion, Jump, Sequence };

/// Number of floats a kind uses.
constexpr int Components(ValueKind kind) {
    switch (kind) {
        case ValueKind::Float:
            return 1;
        case ValueKind::Vector2:
            return 2;
        case ValueKind::Vector3:
        case ValueKind::Jump:
            return 3;
        case ValueKind::Color:
        case ValueKind::Quaternion:
            return 4;
        case ValueKind::Sequence:
            return 0;
    }
    return 0;
}

template <class T>
struct TweenValue;

template <>
struct TweenValue<float> {
    static constexpr ValueKind kind = ValueKind::Float;
    static void Store(float v, float* out) { out[0] = v; }
    static float Load(const float* in) { return in[0]; }
};

template <>
struct TweenValue<Vector2> {
    static constexpr ValueKind kind = ValueKind::Vector2;
    static void Store(Vector2 v, float* out) { out[0] = v.x, out[1] = v.y; }
    static Vector2 Load(const float* in) { return {in[0], in[1]}; }
};

template <>
struct TweenValue<Vector3> {
    static constexpr ValueKind kind = ValueKind::Vector3;
    static void Store(Vector3 v, float* out) { out[0] = v.x, out[1] = v.y, out[2] = v.z; }
    static Vector3 Load(const float* in) { return {in[0], in[1], in[2]}; }
};

template <>
struct TweenValue<Color> {
    static constexpr ValueKind kind = ValueKind::Color;
    static void Store(Color v, float* out) { out[0] = v.r, out[1] = v.g, out[2] = v.b, out[3] = v.a; }
    static Color Load(const float* in) { return {in[0], in[1], in[2], in[3]}; }
};

template <>
struct TweenValue<Quaternion> {
    static constexpr ValueKind kind = ValueKind::Quaternion;
    static void Store(Quaternion v, float* out) { out[0] = v.x, out[1] = v.y, out[2] = v.z, out[3] = v.w; }
    static Quaternion Load(const float* in) { return {in[0], in[1], in[2], in[3]}; }
};

/// One component at eased progress e between a and b.
inline float Mix(float a, float b, float e) {
    return a * (1.0f - e) + b * e;
}

/// The value of kind K at eased progress e between from and to, into out.
template <ValueKind K>
void Interpolate(const float* from, const float* to, float e, float* out) {
    if constexpr (K == ValueKind::Quaternion) {
        using Q = TweenValue<Quaternion>;
        const Quaternion q = e == 1.0f   ? Q::Load(to)
                             : e == 0.0f ? Q::Load(from)
                                         : Quaternion::SlerpUnclamped(Q::Load(from), Q::Load(to), e);
        Q::Store(q, out);
    } else {
        for (int i = 0; i < Components(K); ++i) out[i] = Mix(from[i], to[i], e);
    }
}

/// Interpolate for a kind known at run time (Jump and Sequence: component-wise, as many as they hold).
inline void Interpolate(ValueKind kind, const float* from, const float* to, float e, float* out) {
    if (kind == ValueKind::Quaternion) return Interpolate<ValueKind::Quaternion>(from, to, e, out);
    for (int i = 0; i < Components(kind); ++i) out[i] = Mix(from[i], to[i], e);
}

}  // namespace Engine::TweenDetail
