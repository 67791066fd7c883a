#pragma once

#include <BulletCollision/CollisionShapes/btCompoundShape.h>
#include <BulletDynamics/Dynamics/btRigidBody.h>

#include <memory>
#include <vector>

#include "engine/physics/rigid_body.h"
#include "engine/physics/shape.h"

class btConvexShape;
class btDynamicsWorld;

namespace zv {

/// Some colliders as one piece in the Bullet world, for as long as this lives. By itself it is immovable and stands at
/// the origin. Internal to physics.
class Solid {
public:
    struct Part {
        EntityId collider = 0;
        /// In the piece's own space.
        Shape shape;
    };

    explicit Solid(btDynamicsWorld& world) : world_(world) { simulated_.setUserPointer(this); }
    virtual ~Solid();
    Solid(const Solid&) = delete;

    static const Solid& Of(const btCollisionObject& object) {
        return *static_cast<const Solid*>(object.getUserPointer());
    }
    const std::vector<Part>& parts() const { return parts_; }
    /// False, at little cost, when they are the parts it already has.
    bool SetParts(std::vector<Part> parts);
    btRigidBody& simulated() { return simulated_; }

protected:
    btDynamicsWorld& world_;
    btCompoundShape compound_{/*enableDynamicAabbTree=*/false};
    btRigidBody simulated_{0, nullptr, &compound_};

private:
    std::vector<Part> parts_;
    std::vector<std::unique_ptr<btConvexShape>> forms_;
};

/// The simulated twin of a `RigidBody` that tumbles.
class FreeBody : public Solid {
public:
    FreeBody(btDynamicsWorld& world, RigidBody& body);

    Object& object() const { return body_->object(); }

    /// Before a step: takes over the body's fields, colliders and pose.
    void Read();
    /// After a step.
    void WriteVelocity();
    /// Jumps to where the game has put the object, if it has moved or turned it.
    void FollowObject();
    void Show(float fraction);

    /// All the space it may enter in that time.
    Bounds Reach(float seconds, float margin) const;
    /// How finely that time must be cut for it to pass through nothing.
    int SlicesFor(float seconds) const;

private:
    struct Pose {
        Vec3 position;
        Quat rotation;
    };

    std::vector<Part> PartsAbout(Vec3 centre) const;
    void ReadMass();
    Pose simulatedPose() const;
    void Teleport(const Pose& pose);

    Ref<RigidBody> body_;
    /// From the object's origin, along its axes.
    Vec3 centreOfMass_;
    Pose beforeStep_;
    Pose shown_;
};

}  // namespace zv
