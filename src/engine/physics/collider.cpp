/*
 * Works out each collider's world-space shape from its measures and its object's pose and scale,
 * anew at each call of `shape()`. Meanwhile it keeps the collider table informed: enabling adds a
 * collider, disabling removes it, and a move or a changed measure marks its entry stale for the
 * table to recompute later.
 */
#include "engine/physics/collider.h"

#include "engine/core/log.h"
#include "engine/physics/collider_table.h"
#include "engine/physics/hull.h"
#include "engine/physics/rigid_body.h"

namespace zv {
namespace {

/// Rays are divided by a hull's scale, and effects do shrink things to nothing.
constexpr float kLeastScale = 1e-4f;

}  // namespace

// Only the nearest body found is asked. If it is switched off the answer is null, with no search
// further up.
Ref<RigidBody> Collider::body() const {
    const Ref<RigidBody> nearest = object().GetUpward<RigidBody>();
    return nearest && nearest->enabled() ? nearest : nullptr;
}

void Collider::Change(Vec3& field, Vec3 value) {
    for (int axis = 0; axis < 3; ++axis) Change(field[axis], value[axis]);
}

void Collider::Change(float& field, float value) {
    if (!std::isfinite(value)) return Log::Error("A collider was given a measure that is not finite");
    // Setting an equal value marks nothing. The qualified call runs this class's own version,
    // whatever a derived class overrides.
    if (std::exchange(field, value) != value) Collider::OnMoved();
}

void Collider::Change(bool& field, bool value) {
    if (std::exchange(field, value) != value) Collider::OnMoved();
}

Shape Collider::Placed(Shape::Kind kind) const {
    return {.kind = kind, .centre = object().PointToWorld(center_), .rotation = object().rotation()};
}

void Collider::OnEnable() {
    Colliders().Add(*this);
}

void Collider::OnDisable() {
    Colliders().Remove(*this);
}

void Collider::OnMoved() {
    // A collider that is not running needs no mark, because `OnEnable` adds it to the table as
    // stale.
    if (running()) Colliders().MarkStale(*this);
}

Shape BoxCollider::shape() const {
    Shape box = Placed(Shape::Kind::Box);
    box.extents = glm::abs(size_ * object().scale()) * 0.5f;
    return box;
}

Shape SphereCollider::shape() const {
    const Vec3 radii = glm::abs(object().scale() * radius_);
    // A sphere is a capsule with no straight part.
    Shape sphere = Placed(Shape::Kind::Capsule);
    sphere.radius = std::max({radii.x, radii.y, radii.z});
    return sphere;
}

CapsuleCollider::CapsuleCollider(float radius, float height, Vec3 center, Axis axis) : Behaviour(center), axis_(axis) {
    SetRadius(radius);
    SetHeight(height);
}

Shape CapsuleCollider::shape() const {
    const Vec3 scale = glm::abs(object().scale());
    const int along = static_cast<int>(axis_);
    Shape capsule = Placed(Shape::Kind::Capsule);
    // Turns the capsule's own y axis onto x or z. Which way it ends up pointing makes no
    // difference, as both ends are alike.
    if (axis_ != Axis::Y) capsule.rotation *= AngleAxis(90, axis_ == Axis::X ? kForward : kRight);
    capsule.radius = std::abs(radius_) * std::max(scale[(along + 1) % 3], scale[(along + 2) % 3]);
    // The half length leaves out the caps. Radius 0.5 and height 2 at scale (1, 3, 1) give 3 - 0.5
    // = 2.5; at scale (3, 1, 1) the radius is 1.5, and 1 - 1.5 is raised to 0, a sphere.
    capsule.extents.y = std::max(0.0f, height_ * scale[along] / 2 - capsule.radius);
    return capsule;
}

ConvexCollider::ConvexCollider(std::span<const Vec3> points) : Behaviour(Vec3()), hull_(Hull::Around(points)) {
    if (!hull_) Log::Error("A convex collider's {} points enclose no volume", points.size());
}

Shape ConvexCollider::shape() const {
    if (!hull_) return Placed(Shape::Kind::Capsule);
    Shape solid = Placed(Shape::Kind::Hull);
    solid.hull = hull_;
    solid.extents = object().scale();
    for (int axis = 0; axis < 3; ++axis) {
        // Only magnitudes are tested, so a mirrored scale of -2 stays, while 0 becomes 0.0001.
        if (std::abs(solid.extents[axis]) < kLeastScale) solid.extents[axis] = kLeastScale;
    }
    return solid;
}

void IgnoreCollision(const Collider& first, const Collider& second, bool ignore) {
    Colliders().SetIgnored(first, second, ignore);
}

}  // namespace zv
