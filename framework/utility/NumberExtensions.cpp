/*
 * Stateless float arithmetic and signed number text. MoveTowards shifts the target to 0, relies on
 * MoveTowardsZero and shifts back; the ToNumberWithSign overloads share one template.
 */
#include "framework/utility/NumberExtensions.h"

#include <algorithm>
#include <cmath>

#include "engine/math/Scalar.h"
#include "framework/core/ValueText.h"

namespace Brisklet::Tavoro::Common::Utility::Extensions {

namespace {
template <class N>
std::string WithSign(N value) {
    // Only the plus is added here; a negative value's text brings its own minus.
    std::string text = value > 0 ? "+" : "";
    // -0 equals 0 and, like 0, has no sign.
    Core::AppendValueText(text, value == 0 ? N{} : value);
    return text;
}
}  // namespace

float MoveTowardsZero(float value, float delta) {
    // Capping at the distance left prevents crossing 0, and a negative delta becomes 0: -5 with
    // delta 8 moves by 5.
    delta = std::clamp(delta, 0.0f, std::fabs(value));
    float result = value < 0.0f ? value + delta : value - delta;
    return Engine::Scalar::Approximately(result, 0.0f) ? 0.0f : result;
}

float MoveTowards(float value, float target, float delta) {
    // For 2 towards 10 by 3, -8 becomes -5, giving 5.
    return MoveTowardsZero(value - target, delta) + target;
}

float ConvertRange(float value, float curMin, float curMax, float newMin, float newMax) {
    // curMin and curMax must differ, being the divisor; a reversed new range works: 2 from 0..10
    // into 100..0 gives 80.
    return (value - curMin) * (newMax - newMin) / (curMax - curMin) + newMin;
}

float ConvertRangeFrom01(float value, float newMin, float newMax) {
    return (newMax - newMin) * value + newMin;
}

float ConvertRangeTo01(float value, float curMin, float curMax) {
    return (value - curMin) / (curMax - curMin);
}

float NormalizeRange(float value, float curMin, float curMax) {
    return ConvertRangeTo01(value, curMin, curMax);
}

std::string ToNumberWithSign(float value) {
    return WithSign(value);
}
std::string ToNumberWithSign(int value) {
    return WithSign(value);
}
std::string ToNumberWithSign(double value) {
    return WithSign(value);
}

}  // namespace Brisklet::Tavoro::Common::Utility::Extensions
