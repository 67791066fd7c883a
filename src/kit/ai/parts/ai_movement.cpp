/*
 * Keeps one movement order at a time and turns it into motor input frame by frame. An order sets
 * the mode, target and speed; OnUpdate then runs the step for that mode, which first looks for
 * others in the way and otherwise drives the motor through move or Drive. The meaning of target_
 * depends on the mode: a destination, a threat or a direction. Changes of heading, starts, stops
 * and failures go out as messages.
 */
#include "kit/ai/parts/ai_movement.h"

#include "engine/navigation/nav_surface.h"
#include "kit/actors/actor.h"
#include "kit/actors/ai_messages.h"
#include "kit/actors/ai_util.h"
#include "kit/common/util.h"
#include "kit/cover/cover.h"
#include "kit/motor/character_motor.h"

namespace zv::Kelvro {
namespace {

/// An order this near to the current target keeps its path.
constexpr float kSameTarget = 0.3f;
// An order to go in a direction has to be repeated within this time, or the walk ends.
constexpr float kInDirectionSeconds = 0.3f;
/// A direction with this much of the last one announced is no news.
constexpr float kSameDirection = 0.95f;
constexpr float kLookAhead = 0.5f;
constexpr float kKneeHeight = 0.5f;
/// A fraction of the capsule's height.
constexpr float kSideProbeHeight = 0.25f;

constexpr float kRollArc = 90;
constexpr float kRollClearance = 2;
constexpr int kRollAttempts = 10;
constexpr float kOnTopOf = 0.01f;

constexpr float kThreatCoverRadius = 3;
constexpr float kBesideCover = 2;

/// The level direction at right angles that `side` 1 stands for.
Vec3 Across(Vec3 direction) {
    return Cross(direction, kUp);
}

bool CoinToss() {
    return Random().Range(0, 2) == 0;
}

}  // namespace

void Mover::OnCreate() {
    actor_ = object().Get<Actor>();
    motor_ = object().Get<CharacterMotor>();
    obstacle_ = object().Get<NavObstacle>();
}

void Mover::OnDisable() {
    ToStopMoving();
    dodgeLeft_ = 0;
    isMoving_ = false;
}

void Mover::Receive(const Envelope& envelope) {
    envelope.Deliver(Msg::ToCrouch, this, &Mover::ToCrouch);
    envelope.Deliver(Msg::ToStopCrouching, this, &Mover::ToStopCrouching);
    envelope.Deliver(Msg::OnThreatPosition, this, &Mover::OnThreatPosition);
}

// Nearness is measured from the kept target, not from the last order, so small shifts add up:
// orders 0.2 and then 0.4 away from it keep the path the first time and replan the second. A new
// speed takes effect either way.
void Mover::MoveTo(Vec3 position, float speed) {
    const bool isNew = Distance(position, target_) > kSameTarget;
    // Whoever starts a new walk to a place that was out of reach needs to hear so again.
    if (mode_ != Mode::toPosition) hasCheckedIfReachable_ = false;
    mode_ = Mode::toPosition;
    speed_ = speed;
    ordered_ = position;
    if (!isNew) return;
    target_ = position;
    updatePath();
}

void Mover::MoveInDirection(Vec3 direction, float speed) {
    MoveAbout(Mode::inDirection, Normalized(Flat(direction)));
    // This has to follow MoveAbout, which sets the speed to a walk.
    speed_ = speed;
    inDirectionLeft_ = kInDirectionSeconds;
    updateDirection(target_, true);
}

// Side 0 makes the next step choose a side afresh. With the path emptied, a later MoveTo to the
// same target still gets a new one, because StepToPosition replans when it has no corners left.
void Mover::MoveAbout(Mode mode, Vec3 position) {
    mode_ = mode;
    target_ = position;
    speed_ = kWalk;
    side_ = 0;
    reversalIn_.reset();
    path_.corners.clear();
}

void Mover::ToSprintFrom(Vec3 position) {
    const Vec3 away = object().position() - position;
    if (motor_ && Length(away) < RollTriggerDistance) {
        // Right on top of the threat there is no usable direction away from it, so the roll may go
        // anywhere; otherwise it stays within the narrower arc around the way out.
        const float arc = Length(away) < kOnTopOf ? 360 : kRollArc;
        motor_->InputRoll(Util::RandomUnobstructedAngle(object(), object().position() + kUp * kKneeHeight,
                                                        Util::HorizontalAngle(away), arc, kRollClearance,
                                                        kRollAttempts));
    }
    ToRunFrom(position);
}

void Mover::ToCircle(Vec3 threat) {
    MoveAbout(Mode::circle, threat);
    Ref<Cover> cover;
    Vec3 spot;
    // Without cover near the threat the side stays 0, and StepCircle picks one.
    if (!Util::GetClosestCover(threat, kThreatCoverRadius, cover, spot)) return;
    const Vec3 fromCover = object().position() - spot;
    // Someone 1 in front of the cover and 3 to its right gets side -1, since 1 is below
    // kBesideCover and 3 is positive. At 2 or more in front, the choice is left to StepCircle.
    if (Dot(fromCover, cover->Forward()) < kBesideCover) side_ = Dot(fromCover, cover->Right()) > 0 ? -1 : 1;
}

void Mover::OnThreatPosition(Vec3 position) {
    // Only in these modes is target_ the threat; in the others this would overwrite the
    // destination or direction that was ordered.
    if (mode_ == Mode::fromPosition || mode_ == Mode::circle) target_ = position;
}

void Mover::OnUpdate() {
    // Drive sets the flag again if anything moves this frame, so the messages below go out only
    // when the state changes.
    const bool wasMoving = std::exchange(isMoving_, false);
    if (obstacle_) obstacle_->SetEnabled(false);
    if (motor_ && motor_->IsAlive) {
        if (isCrouching_) motor_->InputCrouch();
        // A dodge under way and the step of the mode may both give the motor a movement in the
        // same frame.
        KeepDodging();
        StepMode();
    } else {
        mode_ = Mode::none;
    }
    if (isMoving_ != wasMoving) Message(isMoving_ ? Msg::OnMoving : Msg::OnStopMoving);
}

void Mover::StepMode() {
    // This means nothing in inDirection, where target_ is itself a direction; that step does not
    // use it.
    const Vec3 towards = Normalized(Flat(target_ - object().position()));
    DrawDebug();
    switch (mode_) {
        // Even while idle it steps aside for somebody coming at it.
        case Mode::none: checkIncomingCollisions({}, kRun); return;
        case Mode::inDirection: return StepInDirection();
        case Mode::toPosition: return StepToPosition();
        case Mode::fromPosition: return StepAway(towards == Vec3() ? -object().forward() : -towards);
        case Mode::circle: return StepCircle(Across(towards));
    }
}

void Mover::StepInDirection() {
    if (!checkIncomingCollisions(target_, speed_) && canMoveInDirection(target_))
        move(target_, speed_, IfBlocked::Swerve);
    inDirectionLeft_ -= Time::delta();
    if (inDirectionLeft_ <= 0) mode_ = Mode::none;
}

// Runs straight away from the threat while the navigation allows it, and otherwise slides along
// the obstacle. The chosen side is kept between frames, so it does not waver.
void Mover::StepAway(Vec3 away) {
    if (checkIncomingCollisions(away, speed_)) return updateDirection(away);
    if (canMoveInDirection(away)) {
        Drive(away, kRun);
    } else {
        const auto along = [&](int side) { return Across(-away) * static_cast<float>(side); };
        const auto isFree = [&](int side) {
            return motor_->IsFree(along(side), kLookAhead, kSideProbeHeight, false, true);
        };
        // Side -1 is also the answer when side 1 is closed, and has not been tested itself; the
        // check below turns it round if need be.
        if (side_ == 0) side_ = CoinToss() && isFree(1) ? 1 : -1;
        if (!canMoveInDirection(along(side_))) {
            // Turning round is no use when that way is closed too: it would only shuttle about in the corner.
            if (isFree(-side_) && canMoveInDirection(along(-side_))) {
                side_ = -side_;
            } else {
                Message(Msg::OnMoveFromFail);
            }
        }
        move(along(side_), kRun, IfBlocked::Swerve);
    }
    updateDirection(away);
}

void Mover::StepCircle(Vec3 sideways) {
    // The countdown runs only once set, and goes on even if the blocked side opens up meanwhile.
    // With a CircleDelay of 2, side 1 becomes -1 two seconds after the block was met.
    if (reversalIn_ && (*reversalIn_ -= Time::delta()) <= 0) {
        reversalIn_.reset();
        side_ = -side_;
    }
    if (side_ == 0) side_ = CoinToss() && canMoveInDirection(sideways) ? 1 : -1;
    const Vec3 direction = sideways * static_cast<float>(side_);
    if (!canMoveInDirection(direction)) {
        if (!canMoveInDirection(-direction)) {
            Message(Msg::OnCircleFail);
        } else if (!reversalIn_) {
            reversalIn_ = CircleDelay;
        }
    }
    if (checkIncomingCollisions(direction, kRun)) return;
    move(direction, kRun, IfBlocked::Swerve);
    updateDirection(direction);
}

// Probes for a wall half a unit ahead. If swerving finds both sides closed, the direction stays as
// asked; a new path shows only in later steps, as this frame still drives the old way.
void Mover::move(Vec3 direction, float speed, IfBlocked ifBlocked) {
    const auto isFree = [&](Vec3 way) {
        return Util::IsFree(object(), object().position() + kUp * kKneeHeight, way, kLookAhead, false, true);
    };
    if (!isFree(direction)) {
        if (ifBlocked == IfBlocked::Replan) {
            if (mode_ == Mode::toPosition) updatePath();
        } else if (isFree(Across(direction))) {
            direction = Across(direction);
        } else if (isFree(-Across(direction))) {
            direction = -Across(direction);
        }
    }
    Drive(direction, speed);
}

// Needs a motor; OnUpdate checks for one before anything that leads here.
void Mover::Drive(Vec3 direction, float speed) {
    motor_->InputMovement({direction, speed});
    isMoving_ = true;
}

bool Mover::canMoveInDirection(Vec3 direction) const {
    return !AIUtil::IsNavigationBlocked(object().position(), object().position() + direction);
}

void Mover::updateDirection(Vec3 direction, bool force) {
    // Unit directions 10 degrees apart give about 0.98 and stay silent, while 30 degrees gives
    // about 0.87 and is announced. The comparison is with the last one announced, so a slow turn
    // is reported in the end.
    if (direction == Vec3() || (!force && Dot(direction, announcedDirection_) >= kSameDirection)) return;
    announcedDirection_ = direction;
    Message(Msg::OnWalkDirection, direction);
}

void AIMovement::Receive(const Envelope& envelope) {
    Mover::Receive(envelope);
    envelope.Deliver(Msg::ToWalkTo, this, &Mover::ToWalkTo);
    envelope.Deliver(Msg::ToRunTo, this, &Mover::ToRunTo);
    envelope.Deliver(Msg::ToSprintTo, this, &Mover::ToSprintTo);
    envelope.Deliver(Msg::ToWalkFrom, this, &Mover::ToRunFrom);
    envelope.Deliver(Msg::ToRunFrom, this, &Mover::ToRunFrom);
    // Only ToSprintFrom can start a roll, so repeating this order keeps up the flight without
    // rolling again.
    envelope.Deliver(Msg::ToKeepSprintingFrom, this, &Mover::ToRunFrom);
    envelope.Deliver(Msg::ToSprintFrom, this, &Mover::ToSprintFrom);
    envelope.Deliver(Msg::ToWalkInDirection, this, &Mover::ToWalkInDirection);
    envelope.Deliver(Msg::ToRunInDirection, this, &Mover::ToRunInDirection);
    envelope.Deliver(Msg::ToSprintInDirection, this, &Mover::ToSprintInDirection);
    envelope.Deliver(Msg::ToCircle, this, &Mover::ToCircle);
    envelope.Deliver(Msg::ToStopMoving, this, &Mover::ToStopMoving);
}

}  // namespace zv::Kelvro
