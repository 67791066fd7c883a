/*
 * Turns a wish to move into a smoothed walk and then into the velocity of the rigid body.
 * `InputMovement` limits and stores the wish; `UpdateWalk` copies it to `walk_.current`, adds any
 * retreat from a cover, tells listeners of a new mode and smooths `walk_.local`. `MoveAndRotate`
 * then lets one activity move the character. In a plain walk the animation's root motion gives the
 * speed and the wish the direction.
 */
#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "kit/common/util.h"
#include "kit/cover/cover.h"
#include "kit/motor/character_motor.h"

namespace zv::Kelvro {
namespace {

constexpr float kWalkMagnitude = 0.5f;
constexpr float kRunMagnitude = 1;
/// The magnitudes from which listeners hear of a run and of a sprint.
constexpr float kRunModeFrom = 0.75f;
constexpr float kSprintModeFrom = 1.5f;
/// Seconds the sprint animation outlasts its input, so that a wobbling stick does not break it.
constexpr float kSprintHold = 0.2f;
constexpr float kMovementRate = 8;
/// How far a character keeps going after it has walked out of a cover.
constexpr float kRetreatDistance = 0.5f;
/// At this time scale and below, velocities are left alone.
constexpr float kSlowMotion = 0.5f;

// These limits differ from those of `CharacterMovement`: a magnitude of 1.2 passes `IsSprinting`,
// yet listeners hear of a run.
WalkMode ModeFor(float magnitude) {
    if (magnitude < kRunModeFrom) return WalkMode::walk;
    return magnitude < kSprintModeFrom ? WalkMode::run : WalkMode::sprint;
}

/// Lays a level velocity onto a slope, keeping its heading and its speed.
Vec3 AlongSlope(Vec3 velocity, Vec3 normal, float maxClimb) {
    const Vec3 heading = Normalized(Flat(velocity));
    // The angle of the ground along the heading, positive uphill. A normal of (0, 0.87, -0.5) with
    // a heading along +z gives about 30 degrees.
    const float rise = Degrees(std::atan2(-Dot(heading, normal), normal.y));
    // Too steep to climb: the whole velocity becomes zero, its vertical part included.
    if (rise > maxClimb) return {};
    const float pitch = Radians(std::max(rise, -CharacterMotor::MinSlope));
    // The cosine and sine make a vector of length one, so the speed is kept and its level part
    // shrinks with the slope.
    return (heading * std::cos(pitch) + kUp * std::sin(pitch)) * Length(Flat(velocity));
}

}  // namespace

void CharacterMotor::InputMovement(CharacterMovement movement) {
    if (!CanSprint) movement.Magnitude = std::clamp(movement.Magnitude, 0.0f, kRunMagnitude);
    // The tighter limit comes second and wins: a magnitude of 2 with neither sprint nor run
    // allowed becomes 1, then 0.5.
    if (!CanRun || HoldsHeavyWeapon()) movement.Magnitude = std::clamp(movement.Magnitude, 0.0f, kWalkMagnitude);
    // A refused stop must leave `isMoving` alone too, since the held movement goes on.
    if (!walk_.input.Set(movement)) return;
    if (movement.IsSprinting()) {
        walk_.sprintAnimation = true;
        walk_.sprintOffDelay = kSprintHold;
    }
    walk_.isMoving = movement.IsMoving();
}

void CharacterMotor::InputMoveAtAngle(float angle, float strength) {
    InputMovement({.Direction = Util::HorizontalVector(facing_.horizontal + angle), .Magnitude = strength});
}

bool CharacterMotor::IsGoingToSprint() const {
    // Reads the input and not `walk_.current`, so it answers before `UpdateWalk` has taken the
    // wish over.
    return !IsInCover() && ground_.isGrounded && walk_.input.value().Magnitude > CharacterMovement::kRunLimit;
}

Vec3 CharacterMotor::MovementDirection() const {
    return walk_.current.Magnitude < 0.25f ? Vec3(0) : walk_.current.Direction;
}

float CharacterMotor::MovementError() const {
    const float movement = Movement();
    // Grows from zero at rest. With the default settings 0.25 gives 1.25 degrees, 0.75 gives 3.25
    // and 1.5 gives 5.
    if (movement < kWalkMagnitude) return AimSettings.WalkError * movement / kWalkMagnitude;
    if (movement < kRunMagnitude) {
        return Lerp(AimSettings.WalkError, AimSettings.RunError, InverseLerp(kWalkMagnitude, kRunMagnitude, movement));
    }
    return Lerp(AimSettings.RunError, AimSettings.SprintError, movement - kRunMagnitude);
}

bool CharacterMotor::IsFree(Vec3 direction, float distance, float height, bool coverMeansFree,
                            bool actorMeansFree) const {
    const Vec3 origin = object().position() + kUp * (capsule_->height() * height);
    // The radius is added because the ray starts at the capsule's axis, while `distance` counts
    // from its surface.
    return Util::IsFree(object(), origin, direction, capsule_->radius() + distance, coverMeansFree, actorMeansFree);
}

void CharacterMotor::UpdateWalk() {
    motor::CountDown(cover_.turnDelay);
    CharacterMovement& movement = walk_.current;
    // A fresh copy each frame, so the changes made below do not reach the stored input.
    movement = walk_.input.value();
    // Limited again because a held movement may be older than the heavy weapon now in hand.
    if (HoldsHeavyWeapon()) movement.Magnitude = std::min(movement.Magnitude, kWalkMagnitude);
    ContinueRetreat();

    bool advances = SquaredLength(movement.Direction) > 0.1f && movement.IsMoving();
    if (!advances) {
        SetWalkMode(WalkMode::none);
    } else if (IsInCover()) {
        advances = WalkInCover();
    } else if (!climb_.isRunning) {
        // During a climb the last mode told to listeners stands.
        SetWalkMode(ModeFor(movement.Magnitude));
    }
    cover_.isWalking = advances && IsInCover();

    Vec3 wanted(0);
    if (advances) {
        // Brings the world direction into body space: a movement at yaw 90 with a heading of 30
        // points 60 degrees off the body's front.
        wanted = Util::HorizontalVector(Yaw(movement.Direction) - Heading()) * movement.Magnitude;
        walk_.pace = movement.Magnitude;
    }
    walk_.local = Util::Lerp(walk_.local, wanted, kMovementRate);
    // Smoothing only creeps towards zero, so the tail is cut off here.
    if (!advances && Length(walk_.local) < 0.01f) walk_.local = {};
    // Doubled so that a full walk, at magnitude 0.5, already counts as fully under way.
    walk_.amount = std::min(1.0f, 2 * Length(walk_.local));
}

void CharacterMotor::ContinueRetreat() {
    // Reaching a cover again ends the retreat, which would otherwise pull the character out of it.
    if (IsInCover()) cover_.retreat.reset();
    if (!cover_.retreat) return;

    const auto [from, away] = *cover_.retreat;
    CharacterMovement& movement = walk_.current;
    if (movement.IsMoving()) {
        // The player's direction is bent away from the cover, not replaced, and its magnitude is
        // kept.
        movement.Direction = Normalized(movement.Direction + away);
    } else {
        movement = {.Direction = away, .Magnitude = kWalkMagnitude};
    }
    // Without the second test a character with a wall at its back would walk into it for ever.
    const bool isClear = Dot(object().position() - from, Normalized(away)) > kRetreatDistance;
    if (isClear || !IsFree(away, ObstacleDistance, 0.2f, false, false)) cover_.retreat.reset();
}

void CharacterMotor::SetWalkMode(WalkMode mode) {
    // Indexed by `WalkMode`, so the entries must stay in the order of its values.
    static constexpr std::array kCalls{&ICharacterWalkListener::OnStop, &ICharacterWalkListener::OnWalk,
                                       &ICharacterWalkListener::OnRun, &ICharacterWalkListener::OnSprint};
    // Only a change is told; walking on for many frames calls `OnWalk` once.
    if (std::exchange(walk_.mode, mode) != mode) motor::Tell(listeners_.walk, kCalls[static_cast<int>(mode)]);
}

void CharacterMotor::MoveAndRotate() {
    // Must come first, as the branches below turn by the remainder it works out.
    UpdateRemainingTurn();
    if (IsInCover()) StickToCover();

    // The first branch that applies takes the frame, so their order is the priority between
    // activities.
    if (IsMovingToCoverOffset()) {
        // The step itself places the character, and turns it unless the aim does.
        ApplyAlongGround({});
        Turn(peek_.canAim && IsAiming() ? TurnSettings.StandingRotationSpeed : CoverSettings.TallRotationSpeed);
    } else if (climb_.isRunning) {
        MoveWhileClimbing();
    } else if (IsRolling()) {
        Turn(RollSettings.RotationSpeed);
        // A roll that is intended but not yet running only turns the body.
        if (roll_.isRunning) MoveWhileRolling();
    } else if (jump_.isRunning || jump_.isIntended || !ground_.isGrounded) {
        // Sets no velocity, so a character in the air keeps the one it has.
        Turn(JumpSettings.RotationSpeed);
    } else if (reaction_.isRunning) {
        ApplyAlongGround(RootVelocity());
    } else if (script_.isCustomAction || (attack_.isRunning && attack_.usesRootMotion)) {
        Turn(TurnSettings.MeleeAttackRotationSpeed);
        ApplyAlongGround(RootVelocity());
        // The animation's own turn is added on top of the turn towards the target.
        TurnBy(animator_->rootTurn());
    } else {
        TurnWhileWalking();
        ApplyWalk(RootVelocity());
    }
    // Comes last, so that the feet follow the heading this frame ended with.
    facing_.feet.Update(Heading());
}

Vec3 CharacterMotor::RootVelocity() const {
    // A frame without time would divide by zero.
    return Time::delta() > 1e-6f ? animator_->rootStep() / Time::delta() : Vec3(0);
}

void CharacterMotor::ApplyWalk(Vec3 rootVelocity) {
    const Vec3 stride = Flat(rootVelocity);
    const Vec3 wanted = Normalized(Flat(walk_.current.Direction));
    if (IsInCover()) {
        const Vec3 along = Cover()->Right();
        const float pace = cover_.isWalking ? std::abs(Dot(along, stride)) : 0;
        // The dot product gives both sign and share: a wish against `along` moves backwards, and
        // one 60 degrees off it moves at half the pace.
        ApplyAlongGround(along * (pace * Dot(along, wanted) * MoveMultiplier));
        return;
    }
    // With the stick released, the last steps die away in the direction the legs are going.
    const Vec3 direction = walk_.current.IsMoving() ? wanted : Normalized(object().rotation() * walk_.local);
    ApplyAlongGround(direction * (Length(stride) * MoveMultiplier * walk_.amount));
}

void CharacterMotor::ApplyAlongGround(Vec3 velocity) {
    if (Time::scale() <= kSlowMotion) return;
    if (ground_.isGrounded && ground_.isOnSlope) {
        // On a slope the vertical speed is replaced as well, which keeps the character on the
        // surface.
        body_->velocity = AlongSlope(velocity, ground_.normal, MaxSlope);
    } else {
        // Keeps the vertical speed, so that a fall goes on undisturbed.
        body_->velocity = {velocity.x, body_->velocity.y, velocity.z};
    }
}

}  // namespace zv::Kelvro
