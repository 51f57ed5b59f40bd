#pragma once
// Extreme vectors and component-wise division.
#include <limits>

#include "engine/math/Vector3.h"

namespace Brisklet::Tavoro::Common::Utility::Vector3Utility {

/// Every component the most negative finite float.
inline constexpr Engine::Vector3 MinValue{std::numeric_limits<float>::lowest(),
                                          std::numeric_limits<float>::lowest(),
                                          std::numeric_limits<float>::lowest()};
/// Every component the largest finite float.
inline constexpr Engine::Vector3 MaxValue{
    std::numeric_limits<float>::max(), std::numeric_limits<float>::max(), std::numeric_limits<float>::max()};
/// Component-wise a / b; a zero divisor gives the division's infinity or not-a-number.
constexpr Engine::Vector3 Divide(Engine::Vector3 a, Engine::Vector3 b) {
    return {a.x / b.x, a.y / b.y, a.z / b.z};
}

}  // namespace Brisklet::Tavoro::Common::Utility::Vector3Utility
