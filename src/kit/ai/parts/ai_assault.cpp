/*
 * Drives a character at an enemy position until enough blows, the time limit, the gun's stopping
 * distance or an order ends the assault. Messages start it and move the threat point, and each
 * update then either watches the distance for a gun or runs the melee duel. The duel keeps its
 * whole state in one Duel value, which a new assault resets: it closes in, blocks, strikes after a
 * delay and falls back to charging when the enemy gets away. The assault ends only through
 * ToStopAssault, so the start and stop messages stay paired.
 */
#include "kit/ai/parts/ai_assault.h"

#include "kit/actors/actor.h"
#include "kit/actors/ai_util.h"
#include "kit/motor/character_motor.h"

namespace zv::Kelvro {
namespace {

/// It runs to a new position once the threat has moved this far.
constexpr float kRetarget = 0.5f;
/// How far beyond its reach an enemy may get before the duel turns back into a charge.
constexpr float kDuelMargin = 1;
/// In reaches: from this far the duel is forgotten.
constexpr float kDuelForgotten = 10;
constexpr float kLowStrikeAngle = 30;
constexpr float kStepSeconds = 0.2f;
constexpr float kWalk = 0.5f;
constexpr float kRun = 1;
/// Of the least distance: nearer than this it jumps back instead of stepping.
constexpr float kCrowded = 0.35f;

bool IsLow(const Actor& actor) {
    return actor.Motor() && actor.Motor()->IsLow();
}

}  // namespace

void AIAssault::OnCreate() {
    actor_ = object().Get<Actor>();
    motor_ = object().Get<CharacterMotor>();
}

void AIAssault::Receive(const Envelope& envelope) {
    // A refusal sends nothing, so the asker has to take silence for a no.
    if (const Vec3* at = envelope.Open(Msg::AssaultCheck); at && CanAssault(*at)) Message(Msg::AssaultResponse);
    if (const KeepCloseTo* area = envelope.Open(Msg::ToKeepCloseTo)) keepCloseTo_ = *area;
    envelope.Deliver(Msg::ToStartAssault, this, &AIAssault::ToStartAssault);
    envelope.Deliver(Msg::ToStopAssault, this, &AIAssault::ToStopAssault);
    envelope.Deliver(Msg::OnThreatPosition, this, &AIAssault::OnThreatPosition);
    envelope.Deliver(Msg::OnPositionUnreachable, this, &AIAssault::OnPositionUnreachable);
}

bool AIAssault::CanAssault(Vec3 position) const {
    if (!running() || !actor_ || !motor_) return false;
    const WeaponDescription& weapon = motor_->ActiveWeapon();
    // A gun needs more than NonMeleeDistance, the same limit at which OnUpdate ends a gun assault;
    // otherwise a start from 8 or nearer would end on the next update.
    return weapon.HasMelee() || (weapon.Gun() && Distance(object().position(), position) > NonMeleeDistance);
}

void AIAssault::ToStartAssault(Vec3 position) {
    targetPosition_ = threatPosition_ = position;
    if (!CanAssault(position)) return;
    // A repeated order during an assault starts the blows and the clock afresh, but sends no
    // second OnAssaultStart.
    duel_ = {};
    time_ = 0;
    if (!std::exchange(isAssaulting_, true)) Message(Msg::OnAssaultStart);
    // This comes last because RunTo may find the point unreachable and call ToStopAssault, which
    // does nothing unless isAssaulting_ is already set.
    RunTo(position);
}

void AIAssault::ToStopAssault() {
    if (!std::exchange(isAssaulting_, false)) return;
    // The stop goes out before the request for cover, since a CoverTaker drops its target on
    // ToStopMoving while the actor is not yet in it.
    Message(Msg::ToStopMoving);
    if (Random().Value() < TakeCoverChance) Message(Msg::ToFindCover);
    Message(Msg::OnAssaultStop);
}

void AIAssault::RunTo(Vec3 position) {
    // Pulls the goal back into the permitted area: with a Distance of 10, a threat 25 from the
    // centre gives a point 10 from it on the same line.
    if (keepCloseTo_) position = MoveTowards(keepCloseTo_->Position, position, keepCloseTo_->Distance);
    AIUtil::GetClosestStandablePosition(position) ? Message(Msg::ToRunTo, position) : OnPositionUnreachable(position);
}

void AIAssault::OnThreatPosition(Vec3 position) {
    if (!isAssaulting_ || !running()) return;
    threatPosition_ = position;
    // The comparison is with the last point run to, not the last report, so small moves add up:
    // steps of 0.2 in one direction cause a new run at the third, when the sum is 0.6.
    if (Distance(position, targetPosition_) > kRetarget) RunTo(targetPosition_ = position);
}

void AIAssault::OnPositionUnreachable(Vec3 position) {
    // An unreachable point within melee reach does not matter, as the duel needs no path from
    // there.
    if (Distance(object().position(), position) > MaxMeleeDistance) ToStopAssault();
}

void AIAssault::OnSuccessfulHit(const Hit& hit) {
    const Ref<Actor> victim = hit.Target ? hit.Target->GetUpward<Actor>() : nullptr;
    if (!isAssaulting_ || !hit.IsMelee() || !victim || victim->Side == actor_->Side) return;
    // With MeleeHits at 3, the third blow on an actor of another side ends the assault; shots and
    // blows on its own side are not counted.
    if (++duel_.hits >= MeleeHits) ToStopAssault();
}

void AIAssault::OnUpdate() {
    if (!isAssaulting_ || !actor_->IsAlive()) return;
    if ((time_ += Time::delta()) >= MaxDuration) return ToStopAssault();
    if (motor_->ActiveWeapon().HasMelee()) return StepMelee();
    if (Distance(object().position(), targetPosition_) <= NonMeleeDistance) ToStopAssault();
}

void AIAssault::StepMelee() {
    const Ref<Actor> enemy = actor_->Threat();
    // Without an enemy the infinite distance fails each range test below, so control reaches
    // ResumeCharge without touching the null reference.
    const float distance = enemy ? Distance(object().position(), enemy->position()) : kInfinity;
    if (motor_->IsPerformingMelee()) {
        if (distance <= MaxMeleeDistance) motor_->InputCombo(enemy->position());
        duel_.blockWait = 0;
        // Refilled on each frame of the blow, so the freeze is counted from the end of the blow
        // and not from its start.
        duel_.postHitTime = PostHitFreezeDuration;
        return;
    }
    RunTimers();
    // The duel begins at 1.5 and ends only beyond 2.5, which keeps it from flickering at the edge:
    // an enemy at 2 is followed at a walk if the duel was on, and charged if it was not.
    const bool staysInDuel = duel_.isInRange && distance <= MaxMeleeDistance + kDuelMargin;
    if (staysInDuel) StrikeOrBlock(*enemy, distance);
    if (distance <= MaxMeleeDistance) return SquareUp(*enemy, distance);
    if (staysInDuel) {
        return motor_->InputMovement({Normalized(Flat(enemy->position() - object().position())), kWalk, kStepSeconds});
    }
    // Beyond 15 blockWait stops growing. Between 2.5 and 15 it grows during the charge, so an
    // enemy met again after 3 seconds can be struck without another 2 seconds of blocking.
    if (enemy && distance > MaxMeleeDistance * kDuelForgotten) duel_.wasEverInRange = false;
    ResumeCharge();
}

void AIAssault::RunTimers() {
    if (duel_.wasEverInRange) duel_.blockWait += Time::delta();
    (duel_.isGoingToHit ? duel_.preHitTime : duel_.postHitTime) -= Time::delta();
}

void AIAssault::StrikeOrBlock(const Actor& enemy, float distance) {
    if (!duel_.isGoingToHit) {
        if (duel_.postHitTime <= 0) motor_->InputBlock();
    } else if (duel_.preHitTime <= 0 && !(IsLow(enemy) && StepBack(enemy, distance))) {
        duel_.isGoingToHit = false;
        motor_->InputMelee(enemy.position());
    }
}

void AIAssault::SquareUp(const Actor& enemy, float distance) {
    motor_->InputVerticalMeleeAngle(IsLow(enemy) ? kLowStrikeAngle : 0);
    Message(Msg::ToTurnAt, enemy.position());
    if (!StepBack(enemy, distance)) {
        const bool isOpen = !enemy.Motor() || !enemy.Motor()->IsPerformingMelee();
        // An enemy in the middle of its own blow is waited out for up to 6 seconds instead of 2.
        const bool strikes = duel_.blockWait > (isOpen ? MinBlockDuration : MaxBlockDuration);
        // The delay is set only on the frame that the decision is made; setting it each frame
        // would keep it from ever running out.
        if (strikes && !std::exchange(duel_.isGoingToHit, true)) duel_.preHitTime = PreHitFreezeDuration;
    }
    Message(Msg::ToStopMoving);
    duel_.isInRange = duel_.wasEverInRange = true;
}

bool AIAssault::StepBack(const Actor& enemy, float distance) {
    const Vec3 away = Normalized(Flat(object().position() - enemy.position()));
    if (distance >= MinMeleeDistance || !motor_->IsFreeToMove(away)) return false;
    // At a distance of 0.6 it walks back, and at 0.3, under 0.35 of the least distance, it runs.
    motor_->InputMovement({away, distance < MinMeleeDistance * kCrowded ? kRun : kWalk, kStepSeconds});
    return true;
}

void AIAssault::ResumeCharge() {
    motor_->InputVerticalMeleeAngle(0);
    // The rest happens once, on the frame that the duel is lost; later frames leave the charge
    // under way alone.
    if (!std::exchange(duel_.isInRange, false)) return;
    duel_.isGoingToHit = false;
    duel_.blockWait = 0;
    // Runs to the latest report, since targetPosition_ may lag behind it by up to kRetarget.
    RunTo(targetPosition_ = threatPosition_);
}

}  // namespace zv::Kelvro
