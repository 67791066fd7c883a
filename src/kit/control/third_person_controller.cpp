/*
 * Turns one frame of wishes into motor commands. ManualUpdate settles the timers and the tap
 * memory, asks NextMode until the mode stops changing, runs that mode's list of steps and then
 * clears the one-frame wishes. Those must therefore be written before the update, and one that the
 * current mode has no step for is lost. The sustain timers tie the tests to the modes: IsAiming
 * reads what RunAim and CheckFire keep filled.
 */
#include "kit/control/third_person_controller.h"

#include "kit/actors/actor.h"
#include "kit/actors/ai_util.h"
#include "kit/common/scratch.h"
#include "kit/motor/character_motor.h"
#include "kit/weapons/base_gun.h"

namespace zv::Kelvro {
namespace {

constexpr float kRun = 1;
constexpr float kSprint = 2;
constexpr float kChestHeight = 1.5f;
constexpr float kTapMemory = 0.2f;

}  // namespace

void ThirdPersonController::OnCreate() {
    actor_ = object().Get<Actor>();
    motor_ = object().Get<CharacterMotor>();
}

void ThirdPersonController::OnEnable() {
    if (AlwaysAim && !motor_->ActiveWeapon().IsNull()) motor_->InputImmediateAim();
}

void ThirdPersonController::OnLateUpdate() {
    if (!WaitForUpdateCall) ManualUpdate();
}

void ThirdPersonController::InputJump(std::optional<float> angle) {
    wishes_.jump = true;
    wishes_.jumpAngle = angle;
}

void ThirdPersonController::liftArms() {
    armLiftTimer_ = ArmLiftDelay;
    armLiftRetain_ = 0;
}

bool ThirdPersonController::CouldScope() const {
    const Ref<BaseGun> gun = motor_ ? motor_->ActiveWeapon().Gun() : nullptr;
    return gun && gun->Scope;
}

bool ThirdPersonController::IsZooming() const {
    // The flag alone isn't enough, since Grenade mode also reports the zoom to the motor but
    // doesn't count as zooming here.
    if (!isZooming_ || mode_ != Mode::Aim || !motor_->IsAlive) return false;
    const bool isViewOnly = !motor_->IsInCover() || motor_->IsReloadingAndNotAiming();
    return isViewOnly ? motor_->IsInCameraAimableState() : motor_->IsInAimableState();
}

bool ThirdPersonController::IsScoping() const {
    return ScopeInput && IsZooming() && CouldScope() && motor_->IsWeaponScopeReady();
}

bool ThirdPersonController::ManualUpdate() {
    // Refilled on each frame in the air, so the wait before aiming is counted from the landing.
    postLandWait_ = motor_->IsGrounded() ? std::max(postLandWait_ - Time::delta(), 0.0f) : PostLandAimDelay;
    // Must come before NextMode, which reads the tap through WantsToFire.
    RememberTap();
    // A change of mode takes effect at once, so the first frame of a press already fires.
    for (Mode next = NextMode(); next != mode_; next = NextMode()) mode_ = next;
    if (mode_ != Mode::Grenade) DestroyPreviews();

    switch (mode_) {
        case Mode::Default: RunDefault(); break;
        case Mode::Cover: RunCover(); break;
        case Mode::Sprint: RunSprint(); break;
        case Mode::Aim: RunAim(); break;
        case Mode::Grenade: RunGrenade(); break;
        case Mode::Melee: RunMelee(); break;
    }
    wishes_ = {};
    return true;
}

// Raising the gun takes a few frames, which is longer than a quick tap lasts.
void ThirdPersonController::RememberTap() {
    const bool wasHeld = std::exchange(wasFireHeld_, FireInput);
    const Ref<BaseGun> gun = motor_->EquippedWeapon().Gun();
    // Only the frame in which a press begins starts the 0.2 s. A tap of 0.05 s still fires a gun
    // that takes 0.15 s to come up, with 0.05 s to spare. The shot then uses the tap up.
    tapWait_ = FireInput && !wasHeld ? kTapMemory : tapWait_ - Time::delta();
    if (!gun || gun->HasJustFired()) tapWait_ = 0;
}

ThirdPersonController::Mode ThirdPersonController::NextMode() {
    // Aim is left only through Default, and the loop in ManualUpdate then asks again. Taking a
    // grenade while aiming normally goes from Aim through Default to Grenade within one update.
    if (mode_ == Mode::Aim) return IsAiming() ? Mode::Aim : Mode::Default;
    if (motor_->HasGrenadeInHand()) return Mode::Grenade;
    if (mode_ == Mode::Grenade) return Mode::Default;
    if (mode_ != Mode::Melee && IsAiming()) return Mode::Aim;
    if (IsSprinting()) return Mode::Sprint;
    if (mode_ == Mode::Sprint) return Mode::Default;
    if (FindMeleeTarget()) return Mode::Melee;
    return mode_ != Mode::Melee && motor_->IsInCover() ? Mode::Cover : Mode::Default;
}

bool ThirdPersonController::IsAiming() {
    if (shouldAlwaysAim) return true;
    const CharacterMotor& motor = *motor_;
    if (motor.HasGrenadeInHand() || postLandWait_ > 0) return false;
    if (wishes_.aim && motor.IsWeaponReady()) return true;
    if (!motor.IsGrounded() || !motor.EquippedWeapon().Gun()) return false;

    // NextMode asks about aiming before sprinting, so without this test AlwaysAim would make
    // sprinting impossible. Fire and zoom get past it, because IsSprinting is false while either
    // is wanted and the weapon is ready for it.
    if (!motor.IsInCover() && (AlwaysAim || (AimWhenWalking && MovementInput.IsMoving())) && IsSprinting())
        return false;
    if (!motor.IsInCover() && IsAimingByHabit()) return true;
    if ((WantsToFire() && motor.IsWeaponReady()) || (ZoomInput && motor.IsWeaponScopeReady())) return true;
    return !motor.IsInCover() && aimSustain_ > 0;
}

bool ThirdPersonController::IsAimingByHabit() {
    if (AlwaysAim) return true;
    if (!AimWhenWalking || !MovementInput.IsMoving()) {
        noAimSustain_ = 0;
        return false;
    }
    if (noAimSustain_ >= NoAimSustain) return true;
    // Asking the question advances the clock, so an extra call shortens the wait. With 0.14 s at
    // 60 fps, the gun comes up after about nine frames of walking.
    noAimSustain_ += Time::delta();
    return false;
}

bool ThirdPersonController::IsSprinting() const {
    const CharacterMotor& motor = *motor_;
    const bool isBusy = motor.IsCrouching() || motor.IsClimbingOrVaulting() || motor.IsRolling() || motor.IsInCover() ||
                        motor.HasGrenadeInHand();
    const bool isFighting = (WantsToFire() && motor.IsWeaponReady()) || (ZoomInput && motor.IsWeaponScopeReady());
    return MovementInput.IsSprinting() && motor.IsGrounded() && !isBusy && !isFighting;
}

bool ThirdPersonController::FindMeleeTarget() {
    // The answer is also kept in meleeTarget_, which RunMelee and CheckMelee use. Clearing it
    // first means that an early return leaves no old opponent behind.
    meleeTarget_ = nullptr;
    const WeaponDescription& weapon = motor_->EquippedWeapon();
    if (!actor_ || weapon.Gun() || !weapon.HasMelee()) return false;

    const Vec3 position = object().position();
    Scratch<Ref<Actor>> nearby;
    AIUtil::FindActors(*nearby, position, MeleeRadius, actor_);
    float nearest = kInfinity;
    for (const Ref<Actor>& other : *nearby) {
        const float distance = Distance(other->position(), position);
        if (other->Side == actor_->Side || distance >= nearest) continue;
        meleeTarget_ = other;
        nearest = distance;
    }
    return static_cast<bool>(meleeTarget_);
}

void ThirdPersonController::RunDefault() {
    CheckArmLift();
    CheckReload();
    ReportZoom(false, false);
    CheckEquipment();
    CheckMotion(kRun);
    CheckCover();
    CheckGrenade();
    CheckCrouch();
    CheckMelee();
}

void ThirdPersonController::RunCover() {
    armLiftTimer_ = armLiftRetain_ = 0;
    CheckMelee();
    CheckReload();
    ReportZoom(false, false);
    CheckEquipment();
    CheckMotion(kRun);
    CheckGrenade();
    CheckCrouch();
}

void ThirdPersonController::RunSprint() {
    armLiftTimer_ = armLiftRetain_ = 0;
    CheckReload();
    ReportZoom(false, false);
    CheckEquipment();
    CheckMotion(kSprint);
    CheckCover();
    CheckGrenade();
    CheckCrouch();
}

void ThirdPersonController::RunAim() {
    // The two timers hand over here. noAimSustain_ had to fill before the habit raised the gun;
    // from now on aimSustain_, refilled while walking, keeps IsAiming true. Once the walking stops
    // it runs down, and only in this mode, so the gun stays up for another 0.4 s.
    noAimSustain_ = 0;
    aimSustain_ = AimWhenWalking && MovementInput.IsMoving() ? AimSustain : aimSustain_ - Time::delta();
    ReportZoom(ZoomInput, ScopeInput);
    CheckEquipment();
    CheckMotion(kRun);
    CheckCover();
    CheckGrenade();
    CheckCrouch();
    CheckReload();
    CheckMelee();
    CheckFire();
}

void ThirdPersonController::RunGrenade() {
    // PredictThrow runs on each frame of this mode because it also draws the preview. A throw
    // hands the motor the path that this call has just filled in, the same points the arc shows.
    if (PredictThrow() && wishes_.throwGrenade) {
        if (ImmediateTurns) motor_->InputPossibleImmediateTurn();
        motor_->SetBodyTarget(BodyTargetInput);
        motor_->SetAimTarget(BodyTargetInput);
        motor_->InputThrowGrenade(grenadePath_, grenadePathLength_, motor_->Grenade.Step);
    }
    if (wishes_.cancelGrenade) motor_->InputCancelGrenade();
    armLiftTimer_ = armLiftRetain_ = 0;
    ReportZoom(ZoomInput, ScopeInput);
    CheckMotion(kSprint);
    CheckCover();
    CheckCrouch();
}

void ThirdPersonController::RunMelee() {
    ReportZoom(false, false);
    CheckEquipment();
    CheckMotion(kSprint);
    CheckGrenade();
    CheckCrouch();
    CheckMelee();

    // Never null here, because NextMode answers Melee only after FindMeleeTarget has found someone
    // in the same update. The targets are sent after CheckMotion, so that facing the opponent wins
    // over the player's own targets.
    const Vec3 opponent = meleeTarget_->position();
    motor_->SetBodyTarget(opponent);
    motor_->SetAimTarget(opponent + kUp * kChestHeight);
    motor_->InputMeleeTarget(opponent);
    KeepMeleeDistance();
}

}  // namespace zv::Kelvro
