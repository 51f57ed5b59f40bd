#pragma once
// Component shortcuts for vectors and colours: replace or keep one component, clamp 2D vectors.
//
//   position.WithY(0)  ->  Extensions::WithY(position, 0.0f)
#include <algorithm>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace Brisklet::Tavoro::Common::Utility::Extensions {

/// A copy of v with x replaced.
constexpr Engine::Vector3 WithX(Engine::Vector3 v, float x) {
    return {x, v.y, v.z};
}
/// A copy of v with y replaced.
constexpr Engine::Vector3 WithY(Engine::Vector3 v, float y) {
    return {v.x, y, v.z};
}
/// A copy of v with z replaced.
constexpr Engine::Vector3 WithZ(Engine::Vector3 v, float z) {
    return {v.x, v.y, z};
}
/// v's x with 0 in y and z.
constexpr Engine::Vector3 OnlyX(Engine::Vector3 v) {
    return {v.x, 0.0f, 0.0f};
}
/// v's y with 0 in x and z.
constexpr Engine::Vector3 OnlyY(Engine::Vector3 v) {
    return {0.0f, v.y, 0.0f};
}
/// v's z with 0 in x and y.
constexpr Engine::Vector3 OnlyZ(Engine::Vector3 v) {
    return {0.0f, 0.0f, v.z};
}
/// Each component limited to min..max.
constexpr Engine::Vector2 Clamp(Engine::Vector2 v, float min, float max) {
    return {std::clamp(v.x, min, max), std::clamp(v.y, min, max)};
}
/// Each component limited to -1..1.
constexpr Engine::Vector2 ClampNeg1Pos1(Engine::Vector2 v) {
    return Clamp(v, -1.0f, 1.0f);
}
/// The colour with its alpha replaced.
constexpr Engine::Color WithAlpha(Engine::Color source, float alpha) {
    return {source.r, source.g, source.b, alpha};
}

}  // namespace Brisklet::Tavoro::Common::Utility::Extensions
