/*
 * Keeps the list of bodies, sorts them by how they move, and drives each kind at its own stage.
 * Free bodies are stepped in `Dynamics` at the physics stage; at interpolation they are shown,
 * walkers are moved, and contacts are reported last, once both have their new poses.
 */
#include "engine/physics/physics_system.h"

#include "engine/core/log.h"
#include "engine/physics/dynamics.h"
#include "engine/physics/walker.h"

namespace zv {
namespace {

/// Bounds the work of keeping a fast body from passing through things.
constexpr float kTopSpeed = 100;

void MakeVelocitySound(RigidBody& body) {
    if (!IsFinite(body.velocity) || !IsFinite(body.angularVelocity)) {
        Log::Error("The velocity of {} is not finite", body.object().path());
        body.velocity = body.angularVelocity = {};
    }
    // The locks come before the limit, so a locked axis uses up none of it: (300, 40, 0) with x
    // locked stays 40 along y, where limiting first would leave about 13.
    body.velocity = ClampLength(body.velocity * body.freeMovement(), kTopSpeed);
    body.angularVelocity *= body.freeTurning();
}

}  // namespace

ColliderTable& Colliders() {
    return Use<PhysicsSystem>().colliders;
}

PhysicsSystem::PhysicsSystem() = default;
PhysicsSystem::~PhysicsSystem() = default;

void PhysicsSystem::Add(RigidBody& body) {
    // A placeholder: the next call of `Moving` finds the real motion and marks the colliders again
    // if it differs.
    bodies_.emplace(body, Motion::Kinematic);
    colliders.MarkTreeStale(body.object());
}

void PhysicsSystem::Remove(RigidBody& body) {
    bodies_.erase(body);
    colliders.MarkTreeStale(body.object());
}

void PhysicsSystem::Run(Stage stage) {
    if (stage == Stage::Physics) StepFreeBodies();
    // While time stands still, nothing is moved and no contact is reported.
    if (stage == Stage::Interpolation && Time::delta() > 0) FinishFrame();
}

PhysicsSystem::Motion PhysicsSystem::MotionOf(const RigidBody& body) {
    if (body.isKinematic) return Motion::Kinematic;
    // All three rotation locks are needed; a body with just two of them set is free.
    const bool upright = (body.locks & kLockRotation) == kLockRotation;
    return upright && body.object().Get<CapsuleCollider>() ? Motion::Walker : Motion::Free;
}

std::vector<RigidBody*> PhysicsSystem::Moving(Motion motion) {
    std::vector<RigidBody*> moving;
    // Refreshes the motion of every body, whichever kind is asked for, since fields may have
    // changed since the last call.
    for (auto& [body, last] : bodies_) {
        // Which contacts count depends on how a body moves.
        if (const Motion now = MotionOf(*body); std::exchange(last, now) != now)
            colliders.MarkTreeStale(body->object());
        if (last != motion) continue;
        MakeVelocitySound(*body);
        moving.push_back(body.get());
    }
    return moving;
}

void PhysicsSystem::StepFreeBodies() {
    const std::vector<RigidBody*> free = Moving(Motion::Free);
    if (free.empty()) return dynamics_.reset();
    if (!dynamics_) dynamics_ = std::make_unique<Dynamics>(colliders);
    dynamics_->Step(free, Time::kPhysicsStep);
}

void PhysicsSystem::FinishFrame() {
    if (dynamics_) dynamics_->Show(Moving(Motion::Free), Time::stepFraction());
    for (RigidBody* body : Moving(Motion::Walker)) MoveWalker(colliders, *body, Time::delta());
    contacts_.Report(colliders);
}

}  // namespace zv
