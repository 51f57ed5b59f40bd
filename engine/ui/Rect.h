#pragma once
// An axis-aligned rectangle: x, y is the bottom-left corner (y up, like screen pixels).
#include "engine/math/Vector2.h"

namespace Engine {

struct Rect {
    float x = 0.0f;       ///< left edge
    float y = 0.0f;       ///< bottom edge
    float width = 0.0f;   ///< extent to the right
    float height = 0.0f;  ///< extent upwards

    /// Bottom-left corner.
    constexpr Vector2 min() const { return {x, y}; }
    /// Top-right corner.
    constexpr Vector2 max() const { return {x + width, y + height}; }
    /// Width and height.
    constexpr Vector2 size() const { return {width, height}; }
    /// Middle point.
    constexpr Vector2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }
    /// True when p lies inside or on the edge.
    constexpr bool Contains(Vector2 p) const {
        return p.x >= x && p.x <= x + width && p.y >= y && p.y <= y + height;
    }
    constexpr bool operator==(const Rect&) const = default;
};

}  // namespace Engine
