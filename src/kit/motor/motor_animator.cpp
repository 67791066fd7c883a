/*
 * Turns the motor's state into animator parameters, with UpdateAnimator as the entry. It writes
 * the death flag first, spends the one-shot requests, then has the movement, cover and weapon
 * writers read the state that results. Flags and triggers are set at once, while values that blend
 * between poses go through Ease and approach their target over several calls. WriteWeapon also
 * feeds back into the motor: it stores aim_.holdArms and asks the arm IK for an immediate aim.
 * TakeCoverIfWished calls WriteCover directly, so that writer must not rely on the others having
 * run.
 */
#include "engine/animation/animator.h"
#include "kit/cover/cover.h"
#include "kit/motor/character_motor.h"
#include "kit/motor/melee.h"
#include "kit/weapons/base_gun.h"

namespace zv::Kelvro {
namespace {

using motor::BodyPose;

// Seconds of damping.
constexpr float kQuick = 0.05f;
constexpr float kBlend = 0.1f;
constexpr float kArmLiftBlend = 0.14f;
constexpr float kSideBlend = 0.2f;

void Ease(Animator& animator, std::string_view name, float value, float seconds) {
    animator.SetFloat(name, value, seconds, Time::delta());
}

/// The "GunType" or "MeleeType" of a weapon.
int AnimationType(WeaponType type) {
    switch (type) {
        case WeaponType::Pistol: return 1;
        case WeaponType::Fist: return 3;
        case WeaponType::Machete: return 4;
        // Types without a case share 2, the long gun animations.
        default: return 2;
    }
}

bool IsFirearm(WeaponType type) {
    // Whatever is not a fist or a machete counts as a firearm, so a new melee type has to be
    // excluded here.
    return type != WeaponType::Fist && type != WeaponType::Machete;
}

// The order of the tests matters: fists and blades keep their own pose even with a shield, while a
// shield overrides the pose of a pistol or a long gun.
BodyPose PoseFor(WeaponType type, bool isScoped, bool hasShield) {
    if (type == WeaponType::Fist) return {.value = BodyPose::kFist};
    if (type == WeaponType::Machete) return {.value = BodyPose::kBlade};
    if (hasShield) return {.value = BodyPose::kShield, .variant = 1};
    if (type == WeaponType::Pistol) return {.value = BodyPose::kPistol};
    // The variant is 2 for a shotgun, scoped or not; for other long guns the bool becomes 1 when
    // scoped and 0 when not.
    return {.value = BodyPose::kLongGun, .variant = type == WeaponType::Shotgun ? 2 : isScoped};
}

}  // namespace

void CharacterMotor::UpdateAnimator() {
    Animator& animator = *animator_;
    animator.SetBool("IsDead", !IsAlive);
    // A dead character's other parameters keep their last values, and pending one-shot requests
    // stay pending.
    if (!IsAlive) return;

    // The exchange stands left of the && so that the request is spent even when an immediate aim
    // overrides it. It must come before the next line, which clears aim_.immediate.
    if (std::exchange(life_.snapToIdle, false) && !aim_.immediate) SnapToIdle();
    if (std::exchange(aim_.immediate, false)) animator.SetTrigger("ImmediateAim");
    // Done before the writers run, because they read IsInCoverOffset.
    if (IsInAnimatedCover() && IsInCoverOffset() && !IsMovingToCoverOffset()) ReleaseCoverOffsets();

    WriteMovement();
    WriteCover();
    WriteWeapon();
}

// Finishes the outstanding turn in one go, then resets the feet to the heading. The turn has to
// come first, or the feet would keep the old heading and shuffle after it. The floats are set
// without damping, so no blend is left over from the earlier movement.
void CharacterMotor::SnapToIdle() {
    TurnBy(facing_.remaining);
    facing_.feet.Reset(Heading());
    animator_->SetTrigger("ImmediateIdle");
    animator_->SetFloat("CrouchToStand", IsCrouching() ? 0 : 1);
    animator_->SetFloat("MovementSpeed", 0);
    animator_->SetFloat("Rotation", 0);
}

void CharacterMotor::WriteMovement() {
    Animator& animator = *animator_;
    const float damping = walk_.amount > 0.5f ? AccelerationDamp : DeccelerationDamp;
    const Vec3 heading = ClampLength(walk_.local / walk_.pace, 1);
    animator.SetFloat("Speed", Speed);
    // Switched hands mirror the animation, so the sideways part is negated to keep the steps going
    // the way the character moves.
    Ease(animator, "MovementX", HasSwitchedHands() ? -heading.x : heading.x, damping * 0.02f);
    Ease(animator, "MovementZ", heading.z, damping * 0.02f);
    Ease(animator, "MovementSpeed", Gait() * walk_.amount, damping * 0.1f);

    const bool shuffles = !IsInCoverOffset() && !climb_.isRunning && !ground_.isFalling;
    // Splits turning on the spot between two parameters, so that at most one has a target other
    // than 0. Both ease to 0 in a cover offset, on a climb or in a fall.
    const bool isSmooth = wishes_.smoothRotation && ground_.isGrounded && walk_.amount < 0.5f;
    Ease(animator, "Rotation", shuffles && !isSmooth ? facing_.feet.step() : 0, kQuick);
    Ease(animator, "SmoothRotation", shuffles && isSmooth ? facing_.feet.lag() : 0, kQuick);

    animator.SetBool("IsMirrored", HasSwitchedHands());
    // A jump in progress is not reported as a fall.
    animator.SetBool("IsFalling", ground_.isFalling && !jump_.isRunning);
    animator.SetBool("IsGrounded", ground_.isGrounded);
    animator.SetBool("IsVault", IsVaulting());
    animator.SetFloat("ClimbHeight", climb_.height);
}

// Cover comes first and holds the gait at 0.5 even in a sprint. A pace of 0.6 gives 1 with the
// sprint animation, 0.5 crouching and 0.6 otherwise.
float CharacterMotor::Gait() const {
    if (IsInCover()) return 0.5f;
    if (walk_.sprintAnimation) return std::max(1.0f, walk_.pace);
    return IsCrouching() ? 0.5f : std::min(1.0f, walk_.pace);
}

void CharacterMotor::WriteCover() {
    Animator& animator = *animator_;
    const bool isAnimated = IsInAnimatedCover();
    const bool isTall = IsInTallCover();
    // Flipped with the hands, like MovementX, because the animator mirrors the pose.
    const int direction = HasSwitchedHands() ? -CoverDirection() : CoverDirection();
    animator.SetBool("IsInCover", isAnimated);
    animator.SetBool("IsInLowCover", isAnimated && !isTall);
    animator.SetBool("IsInTallLeftCover", isAnimated && isTall && cover_.state.IsStandingLeft());
    animator.SetBool("IsInTallCoverBack", isAnimated && cover_.state.IsTall() && Cover()->IsFront(throw_.angle));
    Ease(animator, "CoverDirection", static_cast<float>(direction), kSideBlend);
    Ease(animator, "CoverHeight", isTall ? 1 : 0, kBlend);
    Ease(animator, "CrouchToStand", CrouchToStand(), kBlend);
    // The throw angle is measured against the cover, so outside cover it is left at its last
    // value.
    if (!IsInCover()) return;

    const float angle = throw_.isRunning ? throw_.angle : facing_.horizontal;
    const float overCover = DeltaAngle(Cover()->Angle(), angle);
    // An angle that is not in front of the cover becomes a quarter turn to the side the character
    // faces along it.
    animator.SetFloat("ThrowAngle", Cover()->IsFront(angle) ? overCover : 90 * static_cast<float>(CoverDirection()));
}

// Gives 0 for crouched and 1 for standing. Aiming in low cover is decided first, so that rising
// over the edge wins over a crouch; only a character near a crouch position gets a value in
// between.
float CharacterMotor::CrouchToStand() const {
    const bool isAiming = IsAiming();
    if (isAiming && IsInLowCover()) return peek_.throughPlane ? 1 : 0;
    if (IsCrouching()) return 0;
    if (!cover_.crouchPosition || isAiming || IsInTallCover()) return 1;

    const float range = CoverSettings.MaxCrouchDistance - CoverSettings.MinCrouchDistance;
    return Clamp01(Distance(object().position(), *cover_.crouchPosition) / range - CoverSettings.MinCrouchDistance);
}

void CharacterMotor::WriteWeapon() {
    Animator& animator = *animator_;
    const WeaponDescription& weapon = ActiveWeapon();
    const Ref<BaseGun> gun = weapon.Gun();
    // Stays 0 without a gun, and also for a gun whose type is a fist or machete; IsTool depends on
    // that 0.
    const int gunType = gun && IsFirearm(gun->Type) ? AnimationType(gun->Type) : 0;
    animator.SetInt("GunType", gunType);
    animator.SetInt("MeleeType", MeleeType());
    animator.SetBool("IsTool", gunType == 0 && weapon.Tool());
    animator.SetBool("IsBlocking", IsBlocking());
    animator.SetBool("IsWeaponReady", IsWeaponReady());
    animator.SetBool("HasGrenade", throw_.isTakenOut);
    Ease(animator, "ArmLift", wishes_.liftArms ? 1 : 0, kArmLiftBlend);
    Ease(animator, "IdleToAim", IsAiming() || (IsInCover() && wishes_.liftArms) ? 1 : 0, kQuick);
    WritePose(kBlend);

    const bool holdsGun = gun && !hands_.held.IsNull();
    // In a cover offset the arms are put on the aim at once, and the weapon counts as in use
    // without asking ShowsGunInUse.
    aim_.holdArms = holdsGun && IsInCoverOffset();
    if (aim_.holdArms) ik_.ImmediateArmAim();
    if (!holdsGun) animator.SetBool("IsAlternateUse", tool_.isAlternate);
    animator.SetBool("IsUsingWeapon", holdsGun ? aim_.holdArms || ShowsGunInUse() : tool_.isRunning);
}

// The first line rules out states that keep the gun down whatever is wished. After that real
// aiming is enough; a mere wish to aim counts only during a reload, roll or weapon change, and
// while pumping reload_.pumping alone decides.
bool CharacterMotor::ShowsGunInUse() const {
    if (IsGoingToSprint() || IsSprinting() || HasGrenadeInHand() || IsMovingToCoverOffsetAndCantAim()) return false;
    if (IsAiming()) return true;
    if (!wishes_.aim) return false;
    if (IsPumping()) return reload_.pumping;
    return IsReloadingAndNotAiming() || roll_.isRunning || IsChangingWeapon();
}

void CharacterMotor::WritePose(float damping) {
    // Indexed by body value. A larger kCount without a new name here would leave null pointers at
    // the end.
    static constexpr std::array<const char*, BodyPose::kCount> kWeights{"BodyValue0", "BodyValue1", "BodyValue2",
                                                                        "BodyValue3", "BodyValue4", "BodyValue5"};
    Animator& animator = *animator_;
    const BodyPose pose = Pose();
    Ease(animator, "BodyValue", static_cast<float>(pose.value), damping);
    // The weight of the current pose heads for 1 and the others for 0, so the old pose fades out
    // as the new one fades in.
    for (int value = 0; value < BodyPose::kCount; ++value) {
        Ease(animator, kWeights[value], value == pose.value ? 1 : 0, damping);
    }
    Ease(animator, "GunVariant", static_cast<float>(pose.variant), damping);
    Ease(animator, "Tool", static_cast<float>(pose.tool), damping);
}

BodyPose CharacterMotor::Pose() const {
    // A grenade in hand gives the default pose, whatever weapon is active.
    if (HasGrenadeInHand()) return {};
    const WeaponDescription& weapon = ActiveWeapon();
    const Ref<BaseGun> gun = weapon.Gun();
    const Ref<BaseMelee> melee = LeadingMelee(weapon);
    const bool hasShield = static_cast<bool>(hands_.held.Shield);

    BodyPose pose;
    // With both a gun and a leading melee weapon, the melee pose shows until the character aims.
    if (gun && (!melee || IsAiming())) {
        if (IsFirearm(gun->Type)) pose = PoseFor(gun->Type, wishes_.scope, hasShield);
    } else if (melee) {
        pose = PoseFor(melee->Type, false, hasShield);
    }
    // A gun leaves the tool at its default.
    if (!gun) pose.tool = static_cast<int>(weapon.ToolType());
    return pose;
}

int CharacterMotor::MeleeType() const {
    const Ref<BaseMelee> melee = LeadingMelee(ActiveWeapon());
    return melee ? AnimationType(melee->Type) : 0;
}

}  // namespace zv::Kelvro
