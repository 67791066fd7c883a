/*
 * Gives a placed shape its bounds, its thickness and its ray and point tests. `CastRay` carries
 * the ray into the shape's own space, where boxes and hulls are clipped plane by plane and
 * capsules are solved as a cylinder with two spheres, then turns the normal back. `ClosestPoint`
 * relies on `GapBetween` instead.
 */
#include "engine/physics/shape.h"

#include "engine/physics/hull.h"

namespace zv {
namespace {

/// The stretch of a ray that lies behind every plane it has been clipped by.
class ClippedRay {
public:
    explicit ClippedRay(const Ray& ray) : ray_(ray) {}

    void Clip(Vec3 normal, float offset) {
        // With normal up, offset 1 and a ray going down from y = 5, height is 4 and climb -1, so
        // it enters at 4. The opposite face gives -6 and 1, so it leaves at 6.
        const float height = Dot(normal, ray_.origin) - offset;
        const float climb = Dot(normal, ray_.direction);
        if (climb == 0) {
            // A ray that runs parallel to a plane and outside it can never get in, so the stretch
            // is made empty.
            if (height > 0) exit_ = -kInfinity;
        } else if (const float crossing = -height / climb; climb > 0) {
            exit_ = std::min(exit_, crossing);
        } else if (crossing > entry_.distance) {
            entry_ = {crossing, normal};
        }
    }

    std::optional<ShapeHit> entry() const {
        // A negative entry means that the ray starts inside or that the solid lies behind it; both
        // are misses.
        if (entry_.distance < 0 || entry_.distance > exit_) return {};
        return entry_;
    }

private:
    Ray ray_;
    ShapeHit entry_{-kInfinity};
    float exit_ = kInfinity;
};

std::optional<ShapeHit> EnterBox(const Ray& ray, Vec3 half) {
    ClippedRay clipped(ray);
    for (const Vec3& axis : {kRight, kUp, kForward}) {
        clipped.Clip(axis, Dot(axis, half));
        clipped.Clip(-axis, Dot(axis, half));
    }
    return clipped.entry();
}

std::optional<ShapeHit> EnterHull(const Ray& ray, const Hull& hull, Vec3 scale) {
    // Scaling the direction too keeps distances along the ray in metres.
    ClippedRay clipped({ray.origin / scale, ray.direction / scale});
    for (const Hull::Plane& plane : hull.planes) clipped.Clip(plane.normal, plane.offset);
    std::optional<ShapeHit> hit = clipped.entry();
    // Normals scale inversely to points, or they would no longer stand square on the face.
    // Stretching x by 2 turns (0.71, 0.71, 0) into (0.45, 0.89, 0).
    if (hit) hit->normal = glm::normalize(hit->normal / scale);
    return hit;
}

/// How far along `direction` a point first comes within `radius` of the origin; negative if it never does.
float EnterRound(Vec3 from, Vec3 direction, float radius) {
    const float pace = SquaredLength(direction);
    // Happens for a ray along a capsule's axis, which has no flat part; the caps catch it.
    if (pace == 0) return -1;
    // Measured from the nearest approach, which stays precise for a far start.
    const float nearest = -Dot(from, direction) / pace;
    const float slack = radius * radius - SquaredLength(from + direction * nearest);
    // From (3, 0, -10) along z with radius 5, the nearest approach is at 10 and the slack is 25 -
    // 9 = 16, so the ray enters at 10 - 4 = 6.
    return slack < 0 ? -1 : nearest - std::sqrt(slack / pace);
}

Vec3 OnSpine(Vec3 point, float halfLength) {
    return kUp * std::clamp(point.y, -halfLength, halfLength);
}

std::optional<ShapeHit> EnterCapsule(const Ray& ray, float halfLength, float radius) {
    if (Distance(ray.origin, OnSpine(ray.origin, halfLength)) < radius) return {};
    float distance = EnterRound(Flat(ray.origin), Flat(ray.direction), radius);
    // The cylinder is endless in this test, so a crossing beyond the straight part does not count.
    if (distance < 0 || std::abs(ray.At(distance).y) > halfLength) distance = kInfinity;
    for (const float cap : {halfLength, -halfLength}) {
        // Each cap is tested as a whole sphere. Its inner half lies within the capsule, so the
        // earliest crossing is still on the outside.
        const float toCap = EnterRound(ray.origin - kUp * cap, ray.direction, radius);
        if (toCap >= 0) distance = std::min(distance, toCap);
    }
    if (distance == kInfinity) return {};
    const Vec3 point = ray.At(distance);
    return ShapeHit{distance, Normalized(point - OnSpine(point, halfLength))};
}

Vec3 TurnedHalfSize(Quat rotation, Vec3 half) {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    // Half the size of the upright box around a turned one: a cube of half size 1, turned 45
    // degrees about z, reaches 1.41 along x and y. It is linear, so whole sizes give whole sizes,
    // as `bounds` uses for hulls.
    return glm::abs(axes[0] * half.x) + glm::abs(axes[1] * half.y) + glm::abs(axes[2] * half.z);
}

}  // namespace

Bounds Shape::bounds() const {
    if (kind == Kind::Hull) {
        const Vec3 middle = PointToWorld(hull->bounds.centre() * extents);
        return Bounds::Around(middle, TurnedHalfSize(rotation, hull->bounds.size() * extents));
    }
    // The radius reaches equally far in each direction, so it is added after turning.
    const Vec3 half = TurnedHalfSize(rotation, extents) + radius;
    return {centre - half, centre + half};
}

float Shape::thickness() const {
    if (kind == Kind::Capsule) return 2 * radius;
    const Vec3 size = kind == Kind::Box ? 2.0f * extents : glm::abs(hull->bounds.size() * extents);
    return std::min({size.x, size.y, size.z});
}

std::optional<ShapeHit> Shape::CastRay(const Ray& ray, float maxDistance) const {
    // The ray is moved and turned but not scaled, so its direction keeps length 1 and the distance
    // found holds in the world.
    const Ray local{PointToLocal(ray.origin), Inverse(rotation) * ray.direction};
    const std::optional<ShapeHit> hit = kind == Kind::Box    ? EnterBox(local, extents)
                                        : kind == Kind::Hull ? EnterHull(local, *hull, extents)
                                                             : EnterCapsule(local, extents.y, radius);
    if (!hit || hit->distance > maxDistance) return {};
    return ShapeHit{hit->distance, rotation * hit->normal};
}

Vec3 Shape::ClosestPoint(Vec3 point) const {
    if (!IsFinite(point)) return centre;
    const Gap gap = GapBetween(Shape{.centre = point}, *this);
    return gap.distance <= 0 ? point : gap.point;
}

}  // namespace zv
