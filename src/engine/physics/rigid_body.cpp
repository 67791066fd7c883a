/*
 * Turns pushes into velocity, reads the axis locks as factors, and enters the body in
 * `PhysicsSystem` for as long as it is enabled.
 */
#include "engine/physics/rigid_body.h"

#include "engine/core/time.h"
#include "engine/physics/physics_system.h"

namespace zv {
namespace {

constexpr float kLeastMass = 1e-3f;
/// Heavy enough that nothing in the game can push it.
constexpr float kGreatestMass = 1e6f;

Vec3 FreeAxes(AxisLocks locks, AxisLocks x, AxisLocks y, AxisLocks z) {
    return {!(locks & x), !(locks & y), !(locks & z)};
}

}  // namespace

void RigidBody::AddImpulse(Vec3 impulse) {
    // Adds to the velocity at once; the locks are not applied here but when the physics system
    // next collects the body.
    if (!isKinematic) velocity += impulse / boundedMass();
}

void RigidBody::AddForce(Vec3 force) {
    AddImpulse(force * Time::kPhysicsStep);
}

Vec3 RigidBody::freeMovement() const {
    return FreeAxes(locks, kLockPositionX, kLockPositionY, kLockPositionZ);
}

Vec3 RigidBody::freeTurning() const {
    return FreeAxes(locks, kLockRotationX, kLockRotationY, kLockRotationZ);
}

float RigidBody::boundedMass() const {
    // A mass that is not a number fails the comparison and becomes the least mass, as do zero and
    // negative ones.
    return mass > kLeastMass ? std::min(mass, kGreatestMass) : kLeastMass;
}

void RigidBody::OnEnable() {
    Use<PhysicsSystem>().Add(*this);
}

void RigidBody::OnDisable() {
    Use<PhysicsSystem>().Remove(*this);
}

}  // namespace zv
