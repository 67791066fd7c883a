/*
 * Turns the progress of animator states into calls on the fighter's motor. Each callback first
 * finds the motor of its animator and then hands over to the state's own handler. As one set of
 * these objects serves every fighter, the handlers are const and keep whatever must be remembered
 * in the motor or the animator. Leaving a state early still closes what it opened, so exits repeat
 * or complete the reports that updates would have made.
 */
#include "kit/motor/animation_states.h"

#include "engine/animation/animator.h"
#include "kit/motor/character_motor.h"

namespace zv::Kelvro {
namespace {

constexpr float kNoReactionAfterHit = 0.3f;
/// Seconds on the ground before the stride says anything about the next jump.
constexpr float kStrideAfterLanding = 0.4f;

}  // namespace

void MotorAnimation::OnEnter(Animator& animator, const StateInfo& info) const {
    if (CharacterMotor* motor = CharacterMotor::Of(animator)) Enter(*motor, info);
}

void MotorAnimation::OnUpdate(Animator& animator, const StateInfo& info) const {
    if (CharacterMotor* motor = CharacterMotor::Of(animator)) Update(*motor, info);
}

void MotorAnimation::OnExit(Animator& animator, const StateInfo& info) const {
    if (CharacterMotor* motor = CharacterMotor::Of(animator)) Exit(*motor, info);
}

void MomentAnimation::Update(CharacterMotor& motor, const StateInfo& info) const {
    if (info.Crossed(moment())) Report(motor);
}

// Covers a state left too soon. With a moment of 0.75, leaving at 0.6 reports here, while leaving
// at 0.8 does not, as the update has already reported.
void MomentAnimation::Exit(CharacterMotor& motor, const StateInfo& info) const {
    if (info.time < moment()) Report(motor);
}

void WalkAnimation::Enter(CharacterMotor& motor, const StateInfo&) const {
    motor.internalIsWalkingAnimation = true;
}
void WalkAnimation::Exit(CharacterMotor& motor, const StateInfo&) const {
    motor.internalIsWalkingAnimation = false;
}

void WalkAnimation::Update(CharacterMotor& motor, const StateInfo& info) const {
    Animator& animator = motor.animator();
    // Returning early leaves `JumpLeg` at its last value.
    if (motor.internalIsCoverAnimation || motor.GroundTimer() < kStrideAfterLanding) return;
    if (animator.GetFloat("MovementSpeed") <= 0.4f) return;

    const float z = animator.GetFloat("MovementZ");
    // With almost no movement along Z, a step towards positive X counts as forward and one towards
    // negative X as backward.
    const bool isForward = z > 0.1f || (z > -0.1f && animator.GetFloat("MovementX") > 0);
    const float phase = Repeat(info.time, 1);
    const bool isFirstHalf = phase >= 0.1f && phase < 0.6f;
    // A time of 2.35 gives a phase of 0.35, in the first half: the leg is 1 going forward and -1
    // going backward. At a phase of 0.8 the two swap.
    animator.SetFloat("JumpLeg", isFirstHalf == isForward ? 1 : -1);
}

void CoverAnimation::Enter(CharacterMotor& motor, const StateInfo&) const {
    motor.internalIsCoverAnimation = true;
}
void CoverAnimation::Exit(CharacterMotor& motor, const StateInfo&) const {
    motor.internalIsCoverAnimation = false;
}

void CoverOffsetAnimation::Update(CharacterMotor& motor, const StateInfo& info) const {
    motor.InputMidCoverOffset(info.time);
}
void CoverOffsetAnimation::Exit(CharacterMotor& motor, const StateInfo&) const {
    // An interrupted state still ends at the full offset instead of stopping midway.
    motor.InputMidCoverOffset(1);
}

void ClimbStart::Enter(CharacterMotor& motor, const StateInfo&) const {
    motor.InputClimbStart();
}
// The start of the climb is reported too, through the `Enter` inherited from `ClimbStart`.
void ClimbAnimation::Update(CharacterMotor& motor, const StateInfo& info) const {
    motor.InputMidClimb(info.time);
}
// Tied to leaving, not to a moment, so that a climb cut short is ended as well.
void ClimbAnimation::Exit(CharacterMotor& motor, const StateInfo&) const {
    motor.InputEndClimb();
}

void GetHitAnimation::Enter(CharacterMotor& motor, const StateInfo&) const {
    motor.InputGetHit();
}
void GetHitAnimation::Exit(CharacterMotor& motor, const StateInfo&) const {
    motor.CancelGetHit(kNoReactionAfterHit, false);
}

void GrenadeAnimation::Enter(CharacterMotor& motor, const StateInfo&) const {
    motor.internalIsGrenadeAnimation = true;
}
void GrenadeAnimation::Exit(CharacterMotor& motor, const StateInfo&) const {
    motor.internalIsGrenadeAnimation = false;
}

void JumpAnimation::Report(CharacterMotor& motor) const {
    motor.InputEndJump();
}
void RollAnimation::Report(CharacterMotor& motor) const {
    motor.InputEndRoll();
}
void UnequipAnimation::Report(CharacterMotor& motor) const {
    motor.InputUnequip();
}
void ThrowAnimation::Report(CharacterMotor& motor) const {
    motor.InputThrow();
}
void ResurrectAnimation::Report(CharacterMotor& motor) const {
    motor.Resurrect();
}

void ReloadAnimation::Report(CharacterMotor& motor) const {
    switch (Type) {
        case ReloadType::Magazine: return motor.InputEndMagazineLoad();
        case ReloadType::Bullet: return motor.InputEndBulletLoad();
        case ReloadType::Pump: return motor.InputEndPump();
    }
}

// Two separate tests, since one long frame may cross both moments; the grab then still comes
// before the finish.
void EquipAnimation::Update(CharacterMotor& motor, const StateInfo& info) const {
    if (info.Crossed(Grab)) motor.InputGrabWeapon();
    if (info.Crossed(End)) motor.InputFinishEquip();
}

// Makes up for what was cut off: leaving at 0.3 grabs and then finishes, leaving at 0.7 only
// finishes.
void EquipAnimation::Exit(CharacterMotor& motor, const StateInfo& info) const {
    if (info.time < Grab) motor.InputGrabWeapon();
    motor.InputFinishEquip();
}

void WeaponUseAnimation::Enter(CharacterMotor& motor, const StateInfo&) const {
    motor.internalIsToolAnimation = true;
}

// On every update, since a new use may begin while the state is still held by the last.
void WeaponUseAnimation::Update(CharacterMotor& motor, const StateInfo& info) const {
    if (info.time >= Moment) motor.InputUseWeapon();
}

// A use cut off before `Moment` is still reported, and the flag is lowered only after that.
void WeaponUseAnimation::Exit(CharacterMotor& motor, const StateInfo&) const {
    motor.InputUseWeapon();
    motor.internalIsToolAnimation = false;
}

void MeleeAnimation::Enter(CharacterMotor& motor, const StateInfo& info) const {
    // Triggers left set by the previous swing could otherwise carry the animator straight out of
    // this one.
    for (const char* trigger : {"ComboHit", "Hit", "EndMelee"}) motor.animator().ResetTrigger(trigger);
    // A swing that begins while another is under way continues it as a combo. The id lets later
    // calls tell the two apart.
    motor.IsPerformingMelee() ? motor.InputMeleeComboStart(info.id) : motor.InputMeleeAttackStart(info.id);
}

void MeleeAnimation::Update(CharacterMotor& motor, const StateInfo& info) const {
    // The smaller of the two, because the branch for `End` returns; a `Moment` set beyond `End` is
    // thus reported at `End`.
    if (info.time >= std::min(Moment, End)) motor.InputMeleeMoment(info.id, Limb);
    if (info.time >= End) {
        // Once this swing is over or another has taken its place, the state may go on updating but
        // must not end an attack that is not its own.
        if (!motor.IsPerformingMeleeId(info.id)) return;
        motor.animator().SetTrigger("EndMelee");
        motor.InputMeleeAttackEnd();
        return;
    }
    if (EnableCombo && info.time >= ComboCheck) motor.InputMeleeComboCheck();
    // Tested before the start, since a time past `ScanEnd` is past `ScanStart` too. With the
    // defaults, `ScanEnd` at 1 lies beyond `End` at 0.9, and the scan is closed on exit instead.
    if (info.time >= ScanEnd) {
        motor.InputEndMeleeScan(info.id, Limb);
    } else if (info.time >= ScanStart) {
        motor.InputBeginMeleeScan(info.id, Limb);
    }
}

// Stops the root motion and the scan however the state is left, but ends the attack only while it
// is still this swing's, so a combo that has moved on keeps running.
void MeleeAnimation::Exit(CharacterMotor& motor, const StateInfo& info) const {
    motor.StopMeleeRootMotion();
    motor.InputEndMeleeScan(info.id, Limb);
    if (motor.IsPerformingMeleeId(info.id)) motor.InputMeleeAttackEnd();
}

}  // namespace zv::Kelvro
