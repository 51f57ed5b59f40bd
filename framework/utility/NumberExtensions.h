#pragma once
// Number shortcuts: moving towards a value without overshoot, range conversions,
// signed texts and layer-mask tests.
//
//   Extensions::MoveTowardsZero(-5.0f, 2.0f);           // -3
//   Extensions::ConvertRange(5, 0, 10, 0, 120);          // 60, not limited to the new range
//   Extensions::ToNumberWithSign(3);                     // "+3"
#include <cstdint>
#include <string>

namespace Brisklet::Tavoro::Common::Utility::Extensions {

/// value moved towards 0 by delta (limited to 0..|value|); exactly 0 when it lands approximately on 0.
float MoveTowardsZero(float value, float delta);
/// MoveTowardsZero(value - target, delta) + target.
float MoveTowards(float value, float target, float delta);
/// (value - curMin) * (newMax - newMin) / (curMax - curMin) + newMin, not limited to the new range.
float ConvertRange(float value, float curMin, float curMax, float newMin, float newMax);
/// (newMax - newMin) * value + newMin.
float ConvertRangeFrom01(float value, float newMin, float newMax);
/// (value - curMin) / (curMax - curMin).
float ConvertRangeTo01(float value, float curMin, float curMax);
/// The same operation as ConvertRangeTo01.
float NormalizeRange(float value, float curMin, float curMax);

/// "+" then the value for a positive value; the value's own text otherwise ("-3", "0").
std::string ToNumberWithSign(float value);
/// "+" then the value for a positive value; the value's own text otherwise.
std::string ToNumberWithSign(int value);
/// "+" then the value for a positive value; the value's own text otherwise.
std::string ToNumberWithSign(double value);

/// Whether bit rawLayer (taken modulo 32) is set in the mask.
constexpr bool ContainsLayerRaw(int32_t layerMask, int rawLayer) {
    return (static_cast<uint32_t>(layerMask) >> (static_cast<uint32_t>(rawLayer) & 31u)) & 1u;
}
/// Whether every bit of shiftedLayer is set in the mask (true for an empty shiftedLayer).
constexpr bool ContainsLayerShifted(int32_t layerMask, int32_t shiftedLayer) {
    return (layerMask & shiftedLayer) == shiftedLayer;
}

}  // namespace Brisklet::Tavoro::Common::Utility::Extensions
