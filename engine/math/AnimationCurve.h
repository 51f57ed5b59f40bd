#pragma once
// A designer-drawn curve: keys of (time, value) with in and out tangents,
// evaluated as cubic Hermite segments and clamped outside the first and last key.
//
//   AnimationCurve ease({{0.0f, 0.0f, 0.0f, 0.0f}, {1.0f, 1.0f, 0.0f, 0.0f}});
//   float y = ease.Evaluate(0.25f);
#include <vector>

namespace Engine {

struct Keyframe {
    float time = 0.0f;
    float value = 0.0f;
    float inTangent = 0.0f;   ///< slope arriving at the key
    float outTangent = 0.0f;  ///< slope leaving the key
};

class AnimationCurve {
public:
    AnimationCurve() = default;
    /// Keys in any order; they are sorted by time.
    explicit AnimationCurve(std::vector<Keyframe> keys);

    /// A straight line from (t0, v0) to (t1, v1).
    static AnimationCurve Linear(float t0, float v0, float t1, float v1);
    /// A curve from (t0, v0) to (t1, v1) that starts and ends flat.
    static AnimationCurve EaseInOut(float t0, float v0, float t1, float v1);

    /// Value at time; 0 for an empty curve.
    float Evaluate(float time) const;
    const std::vector<Keyframe>& keys() const { return _keys; }
    int length() const { return static_cast<int>(_keys.size()); }

private:
    std::vector<Keyframe> _keys;
};

}  // namespace Engine
