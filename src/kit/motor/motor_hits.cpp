/*
 * Takes a hit through blocking, a dropped grenade and a full or reduced reaction, and passes word
 * of it on. A blocked hit ends there, without telling the attacker. Full reactions are limited by
 * a bar, by the time since the last one and by weapon changes, and they can be cancelled from
 * outside.
 */
#include "engine/animation/animator.h"
#include "engine/physics/rigid_body.h"
#include "kit/motor/character_motor.h"
#include "kit/motor/melee.h"

namespace zv::Kelvro {
namespace {

/// The "GetHitType" of a character hit on the move; otherwise it is the body pose.
constexpr float kStumble = -1;

}  // namespace

void CharacterMotor::OnHit(const Hit& hit) {
    if (Blocks(hit)) return;

    // With DropOnHit off, a throw goes on undisturbed, yet the attacker still hears of the hit.
    const bool shrugsOff = throw_.isRunning && !Grenade.DropOnHit;
    if (!shrugsOff) {
        if (throw_.isRunning) DropGrenade();
        if (IsAlive) IsSparedFullReaction(hit) ? Flinch(hit) : React(hit);
        object().Send(Msg::OnTakenHit, hit);
    }
    if (hit.Attacker) hit.Attacker->Send(Msg::NotifySuccessfulHit, hit);
}

bool CharacterMotor::Blocks(const Hit& hit) {
    // The normal must point the way the body faces, so a blow from behind gets past the guard.
    if (!hit.IsMelee() || !IsBlocking() || Dot(hit.Normal, object().forward()) <= 0) return false;

    if (const Ref<Object> shield = hands_.held.Shield; shield && shield->active()) {
        shield->Send(Msg::OnHit, hit);
        return true;
    }
    const Ref<BaseMelee> weapon = LeadingMelee(hands_.held);
    // Bare fists do not stop a machete.
    if (!weapon || (weapon->Type == WeaponType::Fist && hit.Type == HitType::Machete)) return false;
    animator_->SetTrigger("SuccessfulBlock");
    object().Send(Msg::OnBlock, hit);
    return true;
}

bool CharacterMotor::IsSparedFullReaction(const Hit& hit) const {
    const bool isHandlingWeapon =
        hands_.state == WeaponEquipState::equipping || hands_.state == WeaponEquipState::unequipping;
    // With the last reaction at 10.0, a hit at 10.3 with a ReactionDelay of 0.5 is spared, as only
    // 0.3 has passed.
    return reaction_.barredFor > 0 || Time::now() - reaction_.lastAt < hit.ReactionDelay || isHandlingWeapon;
}

void CharacterMotor::Flinch(const Hit& hit) {
    if (isPlayer) return;
    body_->velocity = {};
    if (!attack_.isRunning) ik_.Hit(hit.Normal, HitResponseSettings.Strength, HitResponseSettings.Wait);
}

void CharacterMotor::React(const Hit& hit) {
    // The attack is ended by hand because the reaction interrupts its animation.
    if (attack_.isRunning) {
        animator_->SetTrigger("EndMelee");
        InputMeleeAttackEnd();
    }
    // A hit that lands during a running reaction uses the body pose, even on the move.
    const bool stumbles = Movement() > 0.1f && !reaction_.isRunning;
    body_->velocity = {};
    reaction_.lastAt = Time::now();
    animator_->SetFloat("GetHitAngle", DeltaAngle(Heading(), Yaw(hit.Normal)));
    animator_->SetFloat("GetHitType", stumbles ? kStumble : static_cast<float>(Pose().value));
    if (stumbles) animator_->SetFloat("GetHitMove", Yaw(walk_.local));
    // A cancel left over from before would cut the new reaction short.
    animator_->ResetTrigger("CancelGetHit");
    animator_->SetTrigger("GetHit");
}

void CharacterMotor::CancelGetHit(float time, bool triggerAnimation) {
    // The time takes effect just on this path; otherwise the reaction ends without barring the
    // next one.
    if (reaction_.isRunning && triggerAnimation) CancelAndPreventGetHit(time, true);
    reaction_.isRunning = false;
}

void CharacterMotor::CancelAndPreventGetHit(float time, bool triggerAnimation) {
    // The bar is set even when no reaction is running.
    reaction_.barredFor = time;
    if (std::exchange(reaction_.isRunning, false) && triggerAnimation) animator_->SetTrigger("CancelGetHit");
}

void CharacterMotor::NotifySuccessfulHit(const Hit& hit) {
    motor::Tell(listeners_.successfulHit, &ICharacterSuccessfulHitListener::OnSuccessfulHit, hit);
    SuccessfullyHit(hit);
}

}  // namespace zv::Kelvro
