#pragma once
// Integer sign of a float.
namespace Brisklet::Tavoro::Common::Utility::MathUtility {

/// 1 when f > 0, -1 when f < 0, 0 otherwise (not-a-number included).
constexpr int Sign(float f) {
    return f > 0.0f ? 1 : (f < 0.0f ? -1 : 0);
}

}  // namespace Brisklet::Tavoro::Common::Utility::MathUtility
