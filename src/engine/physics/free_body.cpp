/*
 * Carries a body's colliders, pose and velocity into Bullet before a step and the outcome back
 * after it. The order is `Read`, the step, `WriteVelocity`, then `Show`, which blends from
 * `beforeStep_` to the simulated pose. `shown_` remembers the pose the object was last left with,
 * so that `FollowObject` can tell a move by the game from one by the simulation. Bullet places a
 * body by its centre of mass and the game by the object's origin; `simulatedPose` and `Teleport`
 * convert between the two.
 */
#include "engine/physics/free_body.h"

#include <BulletCollision/CollisionShapes/btConvexShape.h>
#include <BulletDynamics/Dynamics/btDynamicsWorld.h>

#include "engine/physics/bullet.h"
#include "engine/physics/collider.h"

namespace zv {
namespace {

constexpr float kFriction = 0.75f;
/// Lets round things stop rolling in the end.
constexpr float kSpinDamping = 0.5f;
// Bullet lets a body fall asleep once it has stayed below both of these for a while. The spin is
// in radians a second.
constexpr float kRestingSpeed = 0.1f;
constexpr float kRestingSpin = 0.2f;
/// Differences below this come from carrying a pose between spaces.
constexpr float kRounding = 2e-4f;
constexpr float kShortestSlice = 0.01f;

bool Same(Vec3 a, Vec3 b) {
    return Distance(a, b) < kRounding;
}

// Compares where two axes end up, not the components, because q and -q are the same rotation.
bool Same(Quat a, Quat b) {
    return Same(a * kUp, b * kUp) && Same(a * kForward, b * kForward);
}

bool SamePart(const Solid::Part& a, const Solid::Part& b) {
    return a.collider == b.collider && Same(a.shape.centre, b.shape.centre) &&
           Same(a.shape.rotation, b.shape.rotation) && Same(a.shape.extents, b.shape.extents) &&
           std::abs(a.shape.radius - b.shape.radius) < kRounding;
}

// Without parts it gives a unit cube at the origin, so a body that has no colliders still gets a
// centre of mass and an inertia.
Bounds BoundsOf(const std::vector<Solid::Part>& parts) {
    Bounds bounds;
    for (const Solid::Part& part : parts) bounds.Include(part.shape.bounds());
    return bounds.empty() ? Bounds::Around({}, Vec3(1)) : bounds;
}

}  // namespace

// The world keeps a plain pointer to the body, so the body must leave before its members are
// destroyed.
Solid::~Solid() {
    if (simulated_.isInWorld()) world_.removeRigidBody(&simulated_);
}

bool Solid::SetParts(std::vector<Part> parts) {
    if (simulated_.isInWorld()) {
        // The parts are worked out anew from world poses, so they differ by rounding even when
        // nothing has changed. An exact test would rebuild a tumbling body again and again.
        if (std::ranges::equal(parts, parts_, SamePart)) return false;
        world_.removeRigidBody(&simulated_);
    }
    while (compound_.getNumChildShapes() > 0) compound_.removeChildShapeByIndex(0);
    // The compound holds plain pointers to these, so they may go only once it has been emptied.
    forms_.clear();
    parts_ = std::move(parts);
    for (const Part& part : parts_) {
        forms_.push_back(MakeBulletShape(part.shape));
        compound_.addChildShape(ToBullet(part.shape.centre, part.shape.rotation), forms_.back().get());
    }
    compound_.recalculateLocalAabb();
    simulated_.setFriction(kFriction);
    world_.addRigidBody(&simulated_);
    simulated_.activate();
    return true;
}

FreeBody::FreeBody(btDynamicsWorld& world, RigidBody& body) : Solid(world), body_(body) {
    // Set once, from the colliders at this moment. Later changes to the colliders leave it where
    // it is.
    centreOfMass_ = BoundsOf(PartsAbout({})).centre();
    // Otherwise joining the world would replace the body's gravity with the world's, and
    // `useGravity` would be lost.
    simulated_.setFlags(BT_DISABLE_WORLD_GRAVITY);
    simulated_.setDamping(0, kSpinDamping);
    simulated_.setSleepingThresholds(kRestingSpeed, kRestingSpin);
    // Bullet files a body as movable or not when it joins the world.
    ReadMass();
    shown_ = {object().position(), object().rotation()};
    Teleport(shown_);
    beforeStep_ = shown_;
}

void FreeBody::Read() {
    FollowObject();
    // Taken after `FollowObject`, so that a jump made by the game is not blended over.
    beforeStep_ = simulatedPose();
    SetParts(PartsAbout(centreOfMass_));

    const btVector3 velocity = ToBullet(body_->velocity);
    const btVector3 spin = ToBullet(glm::radians(body_->angularVelocity));
    const btVector3 gravity = ToBullet(body_->useGravity ? kGravity : Vec3());
    const btVector3 freeMovement = ToBullet(body_->freeMovement());
    // A sleeping body is not simulated, so a change must wake it; waking it regardless would never
    // let it rest. The spin has been through degrees and back, which may round it, so its test has
    // a tolerance.
    if (velocity != simulated_.getLinearVelocity() || !(spin - simulated_.getAngularVelocity()).fuzzyZero() ||
        gravity != simulated_.getGravity() || freeMovement != simulated_.getLinearFactor()) {
        simulated_.activate();
    }
    simulated_.setLinearVelocity(velocity);
    simulated_.setAngularVelocity(spin);
    simulated_.setLinearFactor(freeMovement);
    simulated_.setAngularFactor(ToBullet(body_->freeTurning()));
    // Comes after `SetParts`, since the inertia is taken from the current parts.
    ReadMass();
    simulated_.setGravity(gravity);
}

void FreeBody::WriteVelocity() {
    body_->velocity = FromBullet(simulated_.getLinearVelocity());
    body_->angularVelocity = glm::degrees(FromBullet(simulated_.getAngularVelocity()));
}

void FreeBody::FollowObject() {
    const Pose now{object().position(), object().rotation()};
    const bool moved = !Same(now.position, shown_.position);
    const bool turned = !Same(now.rotation, shown_.rotation);
    if (!moved && !turned) return;
    Pose pose = simulatedPose();
    // Only what the game changed is replaced: an object that was just turned keeps its simulated
    // position, not the older one on show. Setting `beforeStep_` too keeps `Show` from sweeping
    // the object across the jump.
    if (moved) pose.position = beforeStep_.position = now.position;
    if (turned) pose.rotation = beforeStep_.rotation = now.rotation;
    shown_ = now;
    Teleport(pose);
}

void FreeBody::Show(float fraction) {
    const Pose latest = simulatedPose();
    const Pose pose{Lerp(beforeStep_.position, latest.position, fraction),
                    Slerp(beforeStep_.rotation, latest.rotation, fraction)};
    if (simulated_.isActive() || !Same(pose.position, object().position()) ||
        !Same(pose.rotation, object().rotation())) {
        object().SetPose(pose.position, pose.rotation);
    }
    // Read back, not copied from `pose`, so that neither rounding in `SetPose` nor a skipped write
    // looks like a move by the game.
    shown_ = {object().position(), object().rotation()};
}

Bounds FreeBody::Reach(float seconds, float margin) const {
    const Bounds own = BoundsOf(parts());
    // A sphere about the centre of mass that holds the parts however they turn. Parts of size (2,
    // 2, 1) centred there give 3 / 2 = 1.5.
    const float radius = Length(own.centre()) + Length(own.size()) / 2;
    const float reach = radius + Length(body_->velocity) * seconds + margin;
    return Bounds::Around(FromBullet(simulated_.getCenterOfMassPosition()), Vec3(2 * reach));
}

int FreeBody::SlicesFor(float seconds) const {
    float slice = kInfinity;
    for (const Part& part : parts()) slice = std::min(slice, part.shape.thickness() / 2);
    // At 25 m/s for 0.02 s a body goes 0.5 m. If its thinnest part is 0.4 m thick, a slice is 0.2
    // m and the result is 1 + 2 = 3. Without parts the slice is infinite and the result is 1.
    return 1 + static_cast<int>(Length(body_->velocity) * seconds / std::max(slice, kShortestSlice));
}

std::vector<Solid::Part> FreeBody::PartsAbout(Vec3 centre) const {
    const Quat toLocal = Inverse(object().rotation());
    std::vector<Part> parts;
    for (const Ref<Collider>& collider : object().GetAllInTree<Collider>()) {
        // Colliders lower in the tree may belong to another body, which simulates them itself.
        if (!collider->running() || collider->isTrigger() || collider->body() != body_) continue;
        Shape shape = collider->shape();
        shape.centre = toLocal * (shape.centre - object().position()) - centre;
        shape.rotation = toLocal * shape.rotation;
        parts.push_back({collider.id(), std::move(shape)});
    }
    return parts;
}

/// It turns like a box of its overall size.
void FreeBody::ReadMass() {
    const float mass = body_->boundedMass();
    const Vec3 size = glm::max(BoundsOf(parts()).size(), kShortestSlice);
    // For size (1, 2, 3) and mass 12 this is 14 - (1, 4, 9) = (13, 10, 5). The least size above
    // keeps each above 0, which Bullet would take for a body that cannot be turned.
    simulated_.setMassProps(mass, ToBullet((SquaredLength(size) - size * size) * (mass / 12)));
    simulated_.updateInertiaTensor();
}

FreeBody::Pose FreeBody::simulatedPose() const {
    const Quat rotation = FromBullet(simulated_.getOrientation());
    // With the centre of mass 1 above the origin and no rotation, a simulated height of 5 puts the
    // object at 4.
    return {FromBullet(simulated_.getCenterOfMassPosition()) - rotation * centreOfMass_, rotation};
}

void FreeBody::Teleport(const Pose& pose) {
    simulated_.setCenterOfMassTransform(ToBullet(pose.position + pose.rotation * centreOfMass_, pose.rotation));
    simulated_.activate();
}

}  // namespace zv
