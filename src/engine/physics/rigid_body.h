#pragma once

#include "engine/core/object.h"

namespace zv {

/// World axes that a body may not move along or turn about.
using AxisLocks = unsigned;
inline constexpr AxisLocks kLockPositionX = 1 << 1;
inline constexpr AxisLocks kLockPositionY = 1 << 2;
inline constexpr AxisLocks kLockPositionZ = 1 << 3;
inline constexpr AxisLocks kLockRotationX = 1 << 4;
inline constexpr AxisLocks kLockRotationY = 1 << 5;
inline constexpr AxisLocks kLockRotationZ = 1 << 6;
inline constexpr AxisLocks kLockPosition = kLockPositionX | kLockPositionY | kLockPositionZ;
inline constexpr AxisLocks kLockRotation = kLockRotationX | kLockRotationY | kLockRotationZ;

inline constexpr Vec3 kGravity{0, -9.81f, 0};

/// Moves its object by a velocity and stops it against solid colliders; the colliders on and below the object are its
/// own. Its fields and the object's pose may be written at any time.
///
/// With `kLockRotation` and a `CapsuleCollider` beside it, it is a *walker*: it moves once a frame, before the updates,
/// so its pose never lags. A walker slides without friction and takes kerbs, but climbs no steep face. Any other body
/// tumbles freely at the physics step and is shown between its last two poses.
class RigidBody : public Behaviour<RigidBody> {
public:
    Vec3 velocity;
    /// Degrees a second about the world's axes.
    Vec3 angularVelocity;
    float mass = 1;
    /// Moved by the game alone, and pushed by nothing.
    bool isKinematic = false;
    bool useGravity = true;
    AxisLocks locks = 0;

    void AddImpulse(Vec3 impulse);
    /// Pushes for the length of one physics step.
    void AddForce(Vec3 force);

    /// 1 on each axis that it may move along, or turn about; else 0.
    Vec3 freeMovement() const;
    Vec3 freeTurning() const;
    /// The mass, kept within what the simulation can bear.
    float boundedMass() const;

private:
    void OnEnable() override;
    void OnDisable() override;
};

/// Ties the body on its object to another at this object's origin, as a limb hangs from its socket. The pose that they
/// have when both first tumble is the middle of its range, and the two do not collide.
class Joint : public Behaviour<Joint> {
public:
    Ref<RigidBody> connectedBody;
    /// Along the limb, in this object's space.
    Vec3 axis = kUp;
    /// Degrees either way, away from the axis and about it.
    float swingLimit = 40;
    float twistLimit = 20;
};

}  // namespace zv
