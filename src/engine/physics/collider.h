#pragma once

#include <memory>
#include <span>

#include "engine/core/object.h"
#include "engine/physics/shape.h"

namespace zv {

class RigidBody;

/// Gives its object a shape that rays hit and bodies stop against or, as a trigger, that only reports what overlaps it.
/// Sizes are in the object's space, so they follow its scale. Queries see every change at once.
///
/// Trigger callbacks need one of the two colliders to belong to a body or to have moved since it appeared. They and the
/// collision callbacks reach the collider's own object and that of its body.
class Collider : public Component {
public:
    bool isTrigger() const { return isTrigger_; }
    void SetTrigger(bool isTrigger) { Change(isTrigger_, isTrigger); }
    Vec3 center() const { return center_; }
    void SetCenter(Vec3 center) { Change(center_, center); }

    /// The body on this object or the nearest one above it, if any.
    Ref<RigidBody> body() const;
    // These three work on a collider that is switched off, too.
    virtual Shape shape() const = 0;
    Bounds bounds() const { return shape().bounds(); }
    /// The point itself when it is inside.
    Vec3 ClosestPoint(Vec3 point) const { return shape().ClosestPoint(point); }

protected:
    explicit Collider(Vec3 center) { SetCenter(center); }

    // A value that is not finite is refused with an error.
    void Change(Vec3& field, Vec3 value);
    void Change(float& field, float value);
    void Change(bool& field, bool value);
    /// A shape of that kind at this collider's place, still without a size.
    Shape Placed(Shape::Kind kind) const;

private:
    void OnCreate() override { WatchMoves(); }
    void OnEnable() override;
    void OnDisable() override;
    void OnMoved() override;

    Vec3 center_;
    bool isTrigger_ = false;
};

class BoxCollider : public Behaviour<BoxCollider, Collider> {
public:
    explicit BoxCollider(Vec3 size = Vec3(1), Vec3 center = {}) : Behaviour(center) { SetSize(size); }

    Vec3 size() const { return size_; }
    void SetSize(Vec3 size) { Change(size_, size); }
    Shape shape() const override;

private:
    Vec3 size_{1};
};

/// Stays round: it takes the largest of its object's scales.
class SphereCollider : public Behaviour<SphereCollider, Collider> {
public:
    explicit SphereCollider(float radius = 0.5f, Vec3 center = {}) : Behaviour(center) { SetRadius(radius); }

    float radius() const { return radius_; }
    void SetRadius(float radius) { Change(radius_, radius); }
    Shape shape() const override;

private:
    float radius_ = 0.5f;
};

/// Lies along one of its object's axes. The height includes both caps.
class CapsuleCollider : public Behaviour<CapsuleCollider, Collider> {
public:
    enum class Axis { X, Y, Z };

    explicit CapsuleCollider(float radius = 0.5f, float height = 2, Vec3 center = {}, Axis axis = Axis::Y);

    float radius() const { return radius_; }
    void SetRadius(float radius) { Change(radius_, radius); }
    float height() const { return height_; }
    void SetHeight(float height) { Change(height_, height); }
    Shape shape() const override;

private:
    float radius_ = 0.5f;
    float height_ = 2;
    Axis axis_;
};

/// The smallest convex solid round some points, such as a mesh's vertices. Copies share the work of finding it.
class ConvexCollider : public Behaviour<ConvexCollider, Collider> {
public:
    /// Points that enclose no volume log an error and give a mere point.
    explicit ConvexCollider(std::span<const Vec3> points);

    Shape shape() const override;

private:
    std::shared_ptr<const Hull> hull_;
};

/// One solid collider touching another.
struct Collision {
    /// The other one.
    Collider& collider;
    Vec3 point;
    /// Points away from the other collider.
    Vec3 normal;
};

/// The two pass through each other and report nothing, for as long as both exist.
void IgnoreCollision(const Collider& first, const Collider& second, bool ignore = true);

}  // namespace zv
