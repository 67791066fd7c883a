/*
 * A rival's route leads it to cover by orders of its own, then hands it over to its brain.
 * OrderMove sends it off and Arrive stops it, names the cover and has it taken; after a delay
 * SetEnemyToHunt wakes its senses and starts the hunt. Hits and throws raise flags on the motor
 * that these parts share, and timers lower them again.
 */
#include "cover/enemy/enemy_parts.h"

#include "cover/cover_messages.h"
#include "cover/level/cover_levels_necessities.h"
#include "kit/ai/parts/ai_sight.h"
#include "kit/motor/character_motor.h"

namespace zv::DrumelCoverSystem {
namespace {

using namespace Kelvro;

// The gun is silent for this long after each.
constexpr float kHitSeconds = 1.3f;
constexpr float kThrowSeconds = 2;

constexpr float kSecondsBeforeHunt = 2;
constexpr float kCoverHiddenSeconds = 1;

}  // namespace

void FighterBrainForEnemy::StepState() {
    FighterCore::StepState();
    if (shouldThrowGrenades) checkAndThrowGrenade();
}

void FighterBrainForEnemy::OnHit(const Hit& hit) {
    // Raised before the core handles the hit, so that whatever the core does already finds the
    // flag set.
    motor_->isEnemyHit = true;
    CallAfter(kHitSeconds, &FighterBrainForEnemy::AfterHitEffect);
    FighterCore::OnHit(hit);
}

void FighterBrainForEnemy::AfterHitEffect() {
    motor_->isEnemyHit = false;
}

void FighterBrainForEnemy::OnGrenadeThrown() {
    motor_->isEnemyThrowingGrenade = true;
    CallAfter(kThrowSeconds, &FighterBrainForEnemy::AfterThrowingGrenade);
}

void FighterBrainForEnemy::AfterThrowingGrenade() {
    motor_->isEnemyThrowingGrenade = false;
}

void FighterBrainForEnemy::KeepAvoidingGrenade() {
    FighterCore::KeepAvoidingGrenade();
    // The core's own orders to move go unheeded by this rival, so the flight is ordered again
    // under a name that its mover obeys.
    Message(Msg::ToKeepSprintingFromSpecifically, avoidedGrenade_.Position);
}

void AIMovementForEnemy::OnCreate() {
    Mover::OnCreate();
    if (motor_) motor_->enemyMovement = this;
}

// The handlers are the plain mover's own; only the names differ. That lets the route steer the
// body without the brain's ordinary orders getting in between.
void AIMovementForEnemy::Receive(const Envelope& envelope) {
    Mover::Receive(envelope);
    envelope.Deliver(Msg::ToWalkToSpecifically, this, &Mover::ToWalkTo);
    envelope.Deliver(Msg::ToRunToSpecifically, this, &Mover::ToRunTo);
    envelope.Deliver(Msg::ToSprintToSpecifically, this, &Mover::ToSprintTo);
    envelope.Deliver(Msg::ToWalkInDirectionSpecifically, this, &Mover::ToWalkInDirection);
    envelope.Deliver(Msg::ToRunInDirectionSpecifically, this, &Mover::ToRunInDirection);
    envelope.Deliver(Msg::ToSprintInDirectionSpecifically, this, &Mover::ToSprintInDirection);
    envelope.Deliver(Msg::ToWalkFromSpecifically, this, &Mover::ToRunFrom);
    envelope.Deliver(Msg::ToRunFromSpecifically, this, &Mover::ToRunFrom);
    envelope.Deliver(Msg::ToKeepSprintingFromSpecifically, this, &Mover::ToRunFrom);
    envelope.Deliver(Msg::ToSprintFromSpecifically, this, &Mover::ToSprintFrom);
    envelope.Deliver(Msg::ToCircleSpecifically, this, &Mover::ToCircle);
    envelope.Deliver(Msg::ToStopMovingSpecifically, this, &Mover::ToStopMoving);
}

void AICoverForEnemy::Receive(const Envelope& envelope) {
    ToldCoverTaker::Receive(envelope);
    envelope.Deliver(Msg::ToTakeCoverSpecificallyTold, this, &AICoverForEnemy::ToTakeCoverSpecificallyTold);
    envelope.Deliver(Msg::ToLeaveCoverSpecifically, this, &AICoverForEnemy::ToLeaveCoverSpecifically);
    envelope.Deliver(Msg::ToMoveToSpecificpoint, this, &AICoverForEnemy::ToMoveToSpecificpoint);
}

void AICoverForEnemy::Search(TakeMode) {
    // Taking the told cover also clears it, so one telling serves one search, and a search without
    // a new telling ends here.
    const Ref<Cover> told = std::exchange(targetCoverForWayPoint_, nullptr);
    if (!told) return;
    // A failed check only ends the run. The item last told is taken whenever it holds a cover,
    // whichever way the check went.
    if (!CheckCoverToTake(told)) isRunning_ = false;
    if (lastToldCoverItemToTake_.Cover) takeCover(lastToldCoverItemToTake_);
}

void AICoverForEnemy::Go(Vec3 position, bool run) {
    if (motor_->isEnemyStatic) return Message(run ? Msg::ToRunTo : Msg::ToWalkTo, position);
    Message(run ? Msg::ToRunToSpecifically : Msg::ToWalkToSpecifically, position);
}

void AIWaypointsForEnemy::OrderMove(const Waypoint& point) {
    if (point.Crouch) Message(Msg::ToCrouch);
    Message(point.Run ? Msg::ToRunToSpecifically : Msg::ToWalkToSpecifically, point.Position);
    Message(Msg::ToFaceWalkDirection);
}

void AIWaypointsForEnemy::Arrive(const Waypoint& point) {
    Message(Msg::ToStopMovingSpecifically);
    Message(Msg::ToStopCrouching);
    if (!point.takeCover) return;
    // The cover must be named before the order to take it, because Search gives up when none has
    // been told.
    TellCover(point);
    Message(Msg::ToTakeCoverSpecificallyTold);
    CallAfter(kSecondsBeforeHunt, &AIWaypointsForEnemy::SetEnemyToHunt);
}

void AIWaypointsForEnemy::SetOff() {
    ShowLastCover(false);
    CallAfter(kCoverHiddenSeconds, &AIWaypointsForEnemy::SetLastCoverActive);
}

void AIWaypointsForEnemy::SetEnemyToHunt() {
    const Waypoint* point = GetCurrentWaypoint();
    // This is called from a timer, so the level and the current waypoint are checked now instead
    // of being taken for granted.
    if (!CoverLevelsNecessities::instance || !point) return;
    // The senses and the motor's waypoint are set before the alert goes out, and Hunt comes last,
    // so the brain starts with all of it in place.
    object().Get<AISight>()->SetEnabled(true);
    object().Get<AIListener>()->SetEnabled(true);
    CharacterMotor& motor = *object().Get<CharacterMotor>();
    motor.hasEnemyTakenCover = true;
    motor.enemyCurrentWaypointPos = point->Position;
    SendAlert();
    motor.AfterInitializationWait();
    object().Get<FighterBrainForEnemy>()->Hunt();
}

void AIWaypointsForEnemy::SendAlert() {
    if (CoverLevelsNecessities::instance) CoverLevelsNecessities::instance->AlertToPlayer();
}

}  // namespace zv::DrumelCoverSystem
