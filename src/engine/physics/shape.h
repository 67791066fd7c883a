#pragma once

#include <memory>
#include <optional>

#include "engine/core/math.h"

namespace zv {

class Hull;

/// Where a ray enters a shape.
struct ShapeHit {
    float distance = 0;
    Vec3 normal;
};

/// How two shapes lie to each other.
struct Gap {
    /// Negative when they overlap.
    float distance = kInfinity;
    /// The way to move the first shape to widen the gap.
    Vec3 normal = kUp;
    /// On the second shape.
    Vec3 point;
};

/// A convex solid placed in the world: a collider with its object's pose and scale applied.
struct Shape {
    /// A sphere is a capsule of no length.
    enum class Kind { Capsule, Box, Hull };

    Kind kind = Kind::Capsule;
    Vec3 centre;
    Quat rotation;
    /// A box's half size; a capsule's straight part, half of it, in y; a hull's scale.
    Vec3 extents;
    /// Of a capsule.
    float radius = 0;
    std::shared_ptr<const Hull> hull;

    Bounds bounds() const;
    /// Its least width, which tells how far it may move in one go without passing through things.
    float thickness() const;
    /// The direction has length 1. A ray that starts inside misses.
    std::optional<ShapeHit> CastRay(const Ray& ray, float maxDistance) const;
    /// The point itself when it is inside.
    Vec3 ClosestPoint(Vec3 point) const;

    Vec3 PointToLocal(Vec3 world) const { return Inverse(rotation) * (world - centre); }
    Vec3 PointToWorld(Vec3 local) const { return centre + rotation * local; }
};

Gap GapBetween(const Shape& first, const Shape& second);

}  // namespace zv
