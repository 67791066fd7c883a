/*
 * Turns tool and melee wishes into animator triggers, and the calls that come back with an
 * attack's id into calls on the held weapons. A tool use starts in `InputUseTool`, takes effect
 * once in `InputUseWeapon` and is wound up by `UpdateToolUse`. `UpdateMelee` only asks the
 * animator for a swing; `attack_.isRunning` is set later, by `InputMeleeAttackStart`. The ids kept
 * in `attack_` stop a repeated call from striking twice.
 */
#include "engine/animation/animator.h"
#include "kit/motor/character_motor.h"
#include "kit/motor/melee.h"
#include "kit/motor/tool.h"

namespace zv::Kelvro {

void CharacterMotor::InputUseTool(bool isAlternate) {
    if (tool_.isRunning) {
        // The latest request decides: the same mode keeps the running tool going, the other mode
        // lets it end after its use.
        tool_.isKept = isAlternate == tool_.isAlternate;
    } else if (ActiveWeapon().Gun()) {
        InputFire();
    } else if (hands_.state == WeaponEquipState::equipping || hands_.state == WeaponEquipState::equipped) {
        tool_ = {.isRunning = true, .isAlternate = isAlternate, .isKept = true};
    }
}

void CharacterMotor::InputUseWeapon() {
    // The tool takes effect once per start. `wasUsed` goes back to false when `InputUseTool`
    // builds a fresh record.
    if (!tool_.isRunning || std::exchange(tool_.wasUsed, true)) return;
    const bool isAlternate = tool_.isAlternate;
    const Ref<Tool> tool = hands_.held.Tool();
    if (tool) tool->Use(*this, isAlternate);
    motor::Tell(listeners_.tool, &ICharacterToolListener::OnToolUsed, isAlternate);
    isAlternate ? UsedToolAlternate() : UsedTool();
    tool_.isRunning = tool && tool->Continues(isAlternate) && tool_.isKept;
}

bool CharacterMotor::IsAimingTool() const {
    if (!tool_.isRunning || reaction_.isRunning) return false;
    const Ref<Tool> tool = hands_.held.Tool();
    return tool && tool->Aims(tool_.isAlternate);
}

void CharacterMotor::UpdateToolUse() {
    // A tool that was let go before its use still runs until that use has happened.
    if (tool_.wasUsed && !tool_.isKept) {
        tool_.isRunning = false;
        peek_.aim.Leave();
    } else if (IsAimingTool()) {
        peek_.aim.CoverAim(facing_.horizontal);
    }
}

void CharacterMotor::InputMelee() {
    // A point this far ahead gives a direction that hardly changes when the character moves a
    // little.
    InputMelee(object().position() + object().forward() * 1000.0f);
}

void CharacterMotor::InputMelee(Vec3 target) {
    if (!ActiveWeapon().HasMelee()) return;
    attack_.target = target;
    wishes_.hit = true;
}

void CharacterMotor::InputCombo(Vec3 target) {
    attack_.target = target;
    wishes_.combo = true;
}

bool CharacterMotor::IsMeleeReady() const {
    return IsWeaponReady() && ActiveWeapon().HasMelee();
}

bool CharacterMotor::IsBlocking() const {
    return attack_.isBlocking && !attack_.isRunning && !IsAiming() && IsMeleeReady();
}

void CharacterMotor::UpdateMelee() {
    if (climb_.isRunning || HasGrenadeInHand() || reaction_.isRunning) return;

    if (attack_.isRunning) {
        // A combo needs its check in the same frame as the wish, and is queued once until
        // `InputMeleeComboStart` clears `awaitsCombo`.
        if (!wishes_.comboCheck || !(wishes_.hit || wishes_.combo) || attack_.awaitsCombo) return;
        attack_.usesRootMotion = attack_.awaitsCombo = true;
        StartSwing("ComboHit", "Hit");
    } else if (wishes_.hit && IsMeleeReady()) {
        attack_.awaitsCombo = false;
        if (!LeadingMelee(hands_.held)->Request()) return;
        cover_.state.Clear();
        // Forgets the ids of the last attack, so that the same id counts as new in this one.
        attack_.scanId = attack_.momentId = 0;
        StartSwing("Hit", "ComboHit");
    } else {
        attack_.isBlocking = wishes_.block;
    }
}

void CharacterMotor::StartSwing(const char* trigger, const char* otherTrigger) {
    animator_->SetInt("MeleeType", MeleeType());
    animator_->SetTrigger(trigger);
    // A trigger left over from an earlier request could otherwise start the wrong swing.
    animator_->ResetTrigger(otherTrigger);
}

Ref<BaseMelee> CharacterMotor::MeleeOf(Limb limb) const {
    return limb == Limb::RightHand ? hands_.held.RightMelee() : hands_.held.LeftMelee();
}

void CharacterMotor::TellMelee(Limb limb, void (BaseMelee::*moment)()) const {
    if (BaseMelee* weapon = MeleeOf(limb).get()) (weapon->*moment)();
}

void CharacterMotor::InputMeleeAttackStart(int id) {
    if (attack_.isRunning || !hands_.held.HasMelee()) return;
    attack_.id = id;
    attack_.isRunning = attack_.usesRootMotion = true;
    attack_.awaitsCombo = false;
    TellMelee(Limb::RightHand, &BaseMelee::Begin);
    TellMelee(Limb::LeftHand, &BaseMelee::Begin);
}

void CharacterMotor::InputBeginMeleeScan(int id, Limb limb) {
    // The id is stored before the comparison, so a second call with id 7 finds 7 and does not
    // begin the scan again.
    if (std::exchange(attack_.scanId, id) != id) TellMelee(limb, &BaseMelee::BeginScan);
}

void CharacterMotor::InputEndMeleeScan(int id, Limb limb) {
    // An end that arrives late, after another id began its scan, must not stop the newer one.
    if (attack_.scanId != id) return;
    attack_.scanId = 0;
    TellMelee(limb, &BaseMelee::EndScan);
}

void CharacterMotor::InputMeleeMoment(int id, Limb limb) {
    // The id is tested first, so a moment that is refused leaves `momentId` as it was.
    if (IsPerformingMeleeId(id) && std::exchange(attack_.momentId, id) != id) TellMelee(limb, &BaseMelee::Moment);
}

void CharacterMotor::InputMeleeComboStart(int id) {
    // The attack takes on the new id without ending, and a further combo may then be queued.
    if (attack_.isRunning && std::exchange(attack_.awaitsCombo, false)) attack_.id = id;
}

void CharacterMotor::InputMeleeAttackEnd() {
    if (!std::exchange(attack_.isRunning, false)) return;
    TellMelee(Limb::RightHand, &BaseMelee::End);
    TellMelee(Limb::LeftHand, &BaseMelee::End);
}

}  // namespace zv::Kelvro
