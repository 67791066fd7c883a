#include <BulletCollision/CollisionShapes/btConvexShape.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpaPenetrationDepthSolver.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkPairDetector.h>
#include <BulletCollision/NarrowPhaseCollision/btPointCollector.h>
#include <BulletCollision/NarrowPhaseCollision/btVoronoiSimplexSolver.h>

#include "engine/physics/bullet.h"
#include "engine/physics/shape.h"

// Capsules against capsules and boxes are worked out exactly: they are what fighters stand on and bump into, and the
// general method's normals wobble on a floor a hundred metres wide.
namespace zv {
namespace {

/// Closer than this, the way from one point to another is rounding noise.
constexpr float kCoincident = 1e-4f;
constexpr int kBisections = 20;

struct Segment {
    Vec3 start;
    Vec3 span;

    Vec3 At(float t) const { return start + span * t; }
    Vec3 NearestTo(Vec3 point) const {
        const float squared = SquaredLength(span);
        return squared > 0 ? At(Clamp01(Dot(point - start, span) / squared)) : start;
    }
};

Segment SpineOf(const Shape& capsule) {
    const Vec3 half = capsule.rotation * capsule.extents;
    return {capsule.centre - half, 2.0f * half};
}

/// The point of a segment nearest to a convex set, whose distance along the segment has just one valley.
template <class Project>
Vec3 NearestAlong(const Segment& segment, Project projectOnSet) {
    const auto approaching = [&](float t) {
        return Dot(segment.span, segment.At(t) - projectOnSet(segment.At(t))) < 0;
    };
    if (!approaching(0)) return segment.At(0);
    if (approaching(1)) return segment.At(1);
    float before = 0;
    float after = 1;
    for (int i = 0; i < kBisections; ++i) {
        const float middle = (before + after) / 2;
        (approaching(middle) ? before : after) = middle;
    }
    return segment.At(after);
}

Gap CapsuleToCapsule(const Shape& first, const Shape& second) {
    const Segment spine = SpineOf(second);
    const Vec3 onFirst = NearestAlong(SpineOf(first), [&](Vec3 point) { return spine.NearestTo(point); });
    const Vec3 onSecond = spine.NearestTo(onFirst);
    const float apart = Distance(onFirst, onSecond);
    const Vec3 normal = apart > kCoincident ? (onFirst - onSecond) / apart : second.rotation * kRight;
    return {apart - first.radius - second.radius, normal, onSecond + normal * second.radius};
}

/// The shortest way out through a face, for a segment that reaches into a box at the origin.
Gap OutOfBox(const Segment& segment, Vec3 half, Vec3 inside) {
    Gap best{-kInfinity};
    for (const Vec3& face : {kUp, kRight, -kRight, kForward, -kForward, -kUp}) {
        const float level = Dot(glm::abs(face), half);
        const float distance = std::min(Dot(face, segment.At(0)), Dot(face, segment.At(1))) - level;
        if (distance > best.distance) best = {distance, face, inside + face * (level - Dot(face, inside))};
    }
    return best;
}

Gap CapsuleToBox(const Shape& capsule, const Shape& box) {
    const Segment world = SpineOf(capsule);
    const Segment spine{box.PointToLocal(world.start), Inverse(box.rotation) * world.span};
    const auto clampToBox = [&](Vec3 point) { return glm::clamp(point, -box.extents, box.extents); };
    const Vec3 onSpine = NearestAlong(spine, clampToBox);
    const Vec3 onBox = clampToBox(onSpine);
    const float apart = Distance(onSpine, onBox);
    const Gap local = apart > kCoincident ? Gap{apart, (onSpine - onBox) / apart, onBox}  //
                                          : OutOfBox(spine, box.extents, onBox);
    return {local.distance - capsule.radius, box.rotation * local.normal, box.PointToWorld(local.point)};
}

Gap AnyToAny(const Shape& first, const Shape& second) {
    const auto a = MakeBulletShape(first);
    const auto b = MakeBulletShape(second);
    btVoronoiSimplexSolver simplex;
    btGjkEpaPenetrationDepthSolver depth;
    btGjkPairDetector detector(a.get(), b.get(), &simplex, &depth);
    btGjkPairDetector::ClosestPointInput poses;
    poses.m_transformA = ToBullet(first.centre, first.rotation);
    poses.m_transformB = ToBullet(second.centre, second.rotation);
    btPointCollector nearest;
    detector.getClosestPoints(poses, nearest, nullptr);
    // The detector gives up only on shapes that lie deep in each other.
    if (!nearest.m_hasResult) return {0, kUp, first.centre};
    return {nearest.m_distance, FromBullet(nearest.m_normalOnBInWorld), FromBullet(nearest.m_pointInWorld)};
}

}  // namespace

Gap GapBetween(const Shape& first, const Shape& second) {
    using enum Shape::Kind;
    if (first.kind == Capsule && second.kind == Capsule) return CapsuleToCapsule(first, second);
    if (first.kind == Capsule && second.kind == Box) return CapsuleToBox(first, second);
    if (first.kind == Box && second.kind == Capsule) {
        const Gap reverse = CapsuleToBox(second, first);
        return {reverse.distance, -reverse.normal, reverse.point + reverse.normal * reverse.distance};
    }
    return AnyToAny(first, second);
}

}  // namespace zv
