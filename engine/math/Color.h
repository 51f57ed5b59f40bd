/*
 * A plain colour value whose arithmetic works on all four components alike, alpha included. The
 * operators do not clamp, so sums and scaled colours may leave 0..1.
 */
#pragma once
// Linear RGBA colour with components in 0..1.

namespace Engine {

struct Color {
    float r = 0.0f;
    float g = 0.0f;
    float b = 0.0f;
    float a = 1.0f;

    constexpr Color() = default;
    constexpr Color(float r_, float g_, float b_, float a_ = 1.0f) : r(r_), g(g_), b(b_), a(a_) {}

    static constexpr Color White() { return {1.0f, 1.0f, 1.0f, 1.0f}; }
    static constexpr Color Black() { return {0.0f, 0.0f, 0.0f, 1.0f}; }
    static constexpr Color Grey() { return {0.5f, 0.5f, 0.5f, 1.0f}; }
    static constexpr Color Red() { return {1.0f, 0.0f, 0.0f, 1.0f}; }
    static constexpr Color Green() { return {0.0f, 1.0f, 0.0f, 1.0f}; }
    static constexpr Color Blue() { return {0.0f, 0.0f, 1.0f, 1.0f}; }
    static constexpr Color Yellow() { return {1.0f, 0.92f, 0.016f, 1.0f}; }
    static constexpr Color Clear() { return {0.0f, 0.0f, 0.0f, 0.0f}; }
    /// From 8-bit sRGB-style components, e.g. FromBytes(255, 200, 0).
    static constexpr Color FromBytes(int r, int g, int b, int a = 255) {
        // Each component is divided by 255, so 200 becomes about 0.784; inputs outside 0..255 are
        // not clamped.
        return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
    }
    /// Interpolates every component with t clamped to 0..1.
    static Color Lerp(Color a, Color b, float t);

    // Scaling fades alpha as well: White() * 0.5f has alpha 0.5.
    constexpr Color operator*(float s) const { return {r * s, g * s, b * s, a * s}; }
    // Component-wise tinting, where white leaves the other colour unchanged.
    constexpr Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    constexpr Color operator+(Color o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
    // Compares floats exactly, so colours reached by different arithmetic may differ.
    constexpr bool operator==(const Color&) const = default;
};

}  // namespace Engine
