/*
 * Evaluates a Catmull-Rom spline, where the whole part of the position picks the piece and the
 * fraction the place on it.
 */
#include "engine/animation/curve.h"

namespace zv {

Vec3 PointOnPath(std::span<const Vec3> points, float position) {
    if (points.empty()) return {};
    const int last = static_cast<int>(points.size()) - 1;
    // A position that is not a number also ends here.
    if (!(position > 0)) return points.front();
    if (position >= static_cast<float>(last)) return points.back();

    const int index = static_cast<int>(position);
    const float t = position - static_cast<float>(index);
    const Vec3 from = points[index];
    const Vec3 to = points[index + 1];
    // Neighbouring pieces share this slope at their common point, so they join without a kink.
    const Vec3 leaving = index > 0 ? (to - points[index - 1]) * 0.5f : to - from;
    const Vec3 arriving = index + 1 < last ? (points[index + 2] - from) * 0.5f : to - from;
    return Mixed(from, to, t * t * (3 - 2 * t)) + (leaving * (1 - t) - arriving * t) * (t * (1 - t));
}

}  // namespace zv
