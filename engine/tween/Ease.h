#pragma once
// Ease identifiers and their curves. An ease maps the linear progress t (0..1) of a
// tween to the eased progress; every ease maps 0 to 0 and 1 to 1. New tweens use
// DefaultEase (OutQuad: quick start, gentle stop) until SetEase says otherwise.
//
//   float y = Engine::Easing::Evaluate(Engine::Ease::InOutQuad, 0.25f);   // 0.125
#include <cmath>
#include <cstdint>

namespace Engine {

enum class Ease : uint8_t {
    Linear,  ///< numbered 0: no easing
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InBack,
    OutBack,
    InOutBack,
    InElastic,
    OutElastic,
    InOutElastic,
    InBounce,
    OutBounce,
    InOutBounce,
};

/// The ease of every tween that was not given one.
inline constexpr Ease DefaultEase = Ease::OutQuad;
/// Number of ease identifiers.
inline constexpr int EaseCount = static_cast<int>(Ease::InOutBounce) + 1;

namespace Easing {

namespace Detail {

inline constexpr float Pi = 3.14159265358979323846f;
inline constexpr float BackOvershoot = 1.70158f;
inline constexpr float ElasticPeriod = 0.3f;

inline float Power(float t, int n) {
    float r = t;
    for (int i = 1; i < n; ++i) r *= t;
    return r;
}
inline float OutBounce(float t) {
    constexpr float n = 7.5625f, d = 2.75f;
    if (t < 1.0f / d) return n * t * t;
    if (t < 2.0f / d) return t -= 1.5f / d, n * t * t + 0.75f;
    if (t < 2.5f / d) return t -= 2.25f / d, n * t * t + 0.9375f;
    return t -= 2.625f / d, n * t * t + 0.984375f;
}
inline float InElastic(float t) {
    if (t <= 0.0f || t >= 1.0f) return t <= 0.0f ? 0.0f : 1.0f;
    constexpr float s = ElasticPeriod / 4.0f;
    return -std::pow(2.0f, 10.0f * (t - 1.0f)) * std::sin((t - 1.0f - s) * (2.0f * Pi) / ElasticPeriod);
}
inline float InBack(float t) {
    return t * t * ((BackOvershoot + 1.0f) * t - BackOvershoot);
}
inline float InExpo(float t) {
    return t <= 0.0f ? 0.0f : std::pow(2.0f, 10.0f * (t - 1.0f));
}
inline float InCirc(float t) {
    return 1.0f - std::sqrt(std::fmax(0.0f, 1.0f - t * t));
}
inline float InSine(float t) {
    return t >= 1.0f ? 1.0f : 1.0f - std::cos(t * Pi * 0.5f);
}

/// The in-form of ease family (0 sine, 1 quad, ... 9 bounce) at x.
[[gnu::always_inline]] inline float InFamily(int family, float x) {
    if (family < 5) {
        if (family < 1) return InSine(x);
        if (family < 2) return x * x;
        if (family < 3) return Power(x, 3);
        if (family < 4) return Power(x, 4);
        return Power(x, 5);
    }
    if (family < 6) return InExpo(x);
    if (family < 7) return InCirc(x);
    if (family < 8) return InBack(x);
    if (family < 9) return InElastic(x);
    return 1.0f - OutBounce(1.0f - x);
}

}  // namespace Detail

/// Eased progress of linear progress t in 0..1: each family's in-form f, its out form
/// 1 - f(1 - t), and its in-out form (f over the first half, the out form over the second).
/// The in-out form picks its halves by selects around one evaluation of f, so loops over
/// many tweens of one polynomial ease vectorise.
[[gnu::always_inline]] inline float Evaluate(Ease ease, float t) {
    const int k = static_cast<int>(ease) - 1;
    if (k < 0) return t;
    const int family = k / 3;
    const int form = k - family * 3;
    if (form == 0) return Detail::InFamily(family, t);
    if (form == 1) return 1.0f - Detail::InFamily(family, 1.0f - t);
    const bool firstHalf = t < 0.5f;
    const float half = 0.5f * Detail::InFamily(family, firstHalf ? 2.0f * t : 2.0f - 2.0f * t);
    return firstHalf ? half : 1.0f - half;
}

/// Member name of an ease ("InOutQuad"), for content and logs.
const char* Name(Ease ease);

}  // namespace Easing

}  // namespace Engine
