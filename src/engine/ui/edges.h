#pragma once

#include "engine/core/math.h"

namespace zv::ui {

/// A distance on each side of a rectangle.
struct Edges {
    constexpr Edges(float all = 0) : left(all), top(all), right(all), bottom(all) {}
    constexpr Edges(float sides, float ends) : left(sides), top(ends), right(sides), bottom(ends) {}
    constexpr Edges(float left, float top, float right, float bottom)
        : left(left), top(top), right(right), bottom(bottom) {}

    Vec2 total() const { return {left + right, top + bottom}; }
    /// Shrinks a rectangle whose y points up.
    Rect Inside(const Rect& outer) const { return {outer.min + Vec2(left, bottom), outer.max - Vec2(right, top)}; }

    float left, top, right, bottom;
};

// Points of a rectangle, for anchors, pivots and alignment.
inline constexpr Vec2 kTopLeft{0, 1};
inline constexpr Vec2 kTop{0.5f, 1};
inline constexpr Vec2 kTopRight{1, 1};
inline constexpr Vec2 kMiddleLeft{0, 0.5f};
inline constexpr Vec2 kCentre{0.5f, 0.5f};
inline constexpr Vec2 kMiddleRight{1, 0.5f};
inline constexpr Vec2 kBottomLeft{0, 0};
inline constexpr Vec2 kBottom{0.5f, 0};
inline constexpr Vec2 kBottomRight{1, 0};

/// Its value indexes a `Vec2`.
enum Axis { kHorizontal, kVertical };

inline Rect Overlap(const Rect& a, const Rect& b) {
    return {glm::max(a.min, b.min), glm::min(a.max, b.max)};
}
inline bool HasArea(const Rect& rect) {
    return rect.max.x > rect.min.x && rect.max.y > rect.min.y;
}

/// The smallest rectangle round the corners of another, once `map` has moved them.
template <class Map>
Rect Enclosing(const Rect& rect, const Map& map) {
    Rect enclosing{Vec2(kInfinity), Vec2(-kInfinity)};
    for (const Vec2 corner : {kBottomLeft, kBottomRight, kTopLeft, kTopRight}) {
        const Vec2 point = map(rect.min + rect.size() * corner);
        enclosing = {glm::min(enclosing.min, point), glm::max(enclosing.max, point)};
    }
    return enclosing;
}

}  // namespace zv::ui
