// The steps that the controller's modes are made of.

#include "engine/ui/image.h"
#include "kit/actors/actor.h"
#include "kit/common/util.h"
#include "kit/control/third_person_controller.h"
#include "kit/grenades/grenade.h"
#include "kit/grenades/grenade_path.h"
#include "kit/grenades/path_preview.h"
#include "kit/motor/character_motor.h"
#include "kit/weapons/base_gun.h"

namespace zv::Kelvro {
namespace {

// How long an action, and a mere step, keep hit reactions away.
constexpr float kActionPoise = 0.3f;
constexpr float kWalkPoise = 0.1f;

constexpr float kBriskWalk = 0.6f;
// Compared with the wish before CheckMotion caps it, so a sprint of 2 isn't taken for a walk.
constexpr float kFastestRun = 1.1f;
constexpr float kArmLiftRetain = 0.1f;
constexpr float kFarAhead = 100;

/// Nearer than this share of the melee distance, the character backs off at a run.
constexpr float kCrowdedShare = 0.35f;
constexpr float kBackOffSeconds = 0.2f;

/// A throw flatter than a lob weakens with its angle, down to a drop at the feet.
constexpr float kLobAngle = 45;
constexpr float kDropAngle = -15;

/// The live copy of a preview, made on first use.
Ref<Object> Shown(Ref<Object>& copy, const Ref<Object>& original) {
    if (!copy && original) {
        copy = Instantiate(original);
        copy->SetActive(true);
    }
    return copy;
}

}  // namespace

void ThirdPersonController::CutHurtShort(float seconds) {
    if (CancelHurt) motor_->CancelAndPreventGetHit(seconds);
}

void ThirdPersonController::FaceTargets() {
    motor_->SetBodyTarget(BodyTargetInput);
    motor_->SetAimTarget(AimTargetInput);
}

void ThirdPersonController::CheckArmLift() {
    const CharacterMovement& wish = MovementInput;
    const bool isWalking = (wish.IsSlowedDown || wish.Magnitude > kBriskWalk) && wish.Magnitude < kFastestRun &&
                           wish.IsMoving() && !motor_->IsClimbingOrVaulting();
    if ((motor_->IsInProcess() && !motor_->CanMoveInProcess()) || !motor_->IsGrounded()) {
        armLiftTimer_ = armLiftRetain_ = 0;
    } else if (isWalking) {
        // Walking fills the timer and renews a short grace, so a pause of less than 0.1 s costs
        // nothing.
        armLiftTimer_ += Time::delta();
        armLiftRetain_ = kArmLiftRetain;
    } else if (armLiftRetain_ > 0) {
        armLiftRetain_ -= Time::delta();
    } else {
        // The clamp to 1 puts the timer below the default delay of 1.5 at once. After 2 s of
        // walking, the arms come down as soon as the grace is over, and at least half a second
        // more of walking raises them again.
        armLiftTimer_ = Clamp01(armLiftTimer_ - Time::delta());
    }
    if (armLiftTimer_ >= ArmLiftDelay) motor_->InputArmLift();
}

void ThirdPersonController::CheckReload() {
    if (wishes_.reload && motor_->ActiveWeapon().Gun()) motor_->InputReload();
}

void ThirdPersonController::ReportZoom(bool zoom, bool scope) {
    // The exchange stores the new state and yields the old one, so the motor hears only of
    // changes. It must come before IsScoping is asked below, which reads isZooming_.
    if (std::exchange(isZooming_, zoom) != zoom) zoom ? motor_->NotifyZoom() : motor_->NotifyUnzoom();
    if (std::exchange(isScoping_, scope) != scope) scope ? motor_->NotifyScope() : motor_->NotifyUnscope();
    if (!Scope) return;
    Scope->object().SetActive(IsScoping());
    // IsScoping includes CouldScope, so there is a gun here and it has a picture.
    if (IsScoping()) Scope->sprite = motor_->ActiveWeapon().Gun()->Scope;
}

void ThirdPersonController::CheckEquipment() {
    // An equip wish beats an unequip in the same frame. Unequipping only clears the flag and
    // leaves Weapon as it was.
    if (!wishes_.equip.IsNull()) {
        motor_->CancelAndPreventGetHit(kActionPoise);
        motor_->IsEquipped = true;
        motor_->Weapon = wishes_.equip;
    } else if (wishes_.unequip) {
        motor_->IsEquipped = false;
    }
}

void ThirdPersonController::CheckMotion(float maxMagnitude) {
    if (wishes_.jump) {
        // A heading of 0 is a real direction, so the presence of an angle decides between 1 and 0,
        // not its value.
        motor_->InputJump(wishes_.jumpAngle.value_or(Yaw(object().forward())), wishes_.jumpAngle ? 1 : 0);
    }
    if (wishes_.rollAngle) {
        CutHurtShort(kActionPoise);
        motor_->SetBodyTarget(object().position() + Util::HorizontalVector(*wishes_.rollAngle) * kFarAhead);
        motor_->InputRoll(*wishes_.rollAngle);
    }
    if (wishes_.climb) {
        CutHurtShort(kActionPoise);
        motor_->InputClimbOrVault(wishes_.climb);
    }

    // Works on a copy, because MovementInput holds until it is written again and a later Sprint
    // frame needs the full value. Under the cap of kRun, a wish of 2 becomes 1.
    CharacterMovement movement = MovementInput;
    movement.Magnitude = std::min(movement.Magnitude, maxMagnitude);
    motor_->InputMovement(movement);
    if (movement.IsMoving()) {
        CutHurtShort(kWalkPoise);
        FaceTargets();
    }
}

void ThirdPersonController::CheckCover() {
    const bool isByCover = static_cast<bool>(motor_->PotentialCover());
    if (wishes_.takeCover) motor_->InputTakeCover();
    if (AutoTakeCover) {
        motor_->InputImmediateCoverSearch();
        // The wait is compared before this frame is added: with frames of 0.05 s and a delay of
        // 0.1 s, cover is taken on the third frame in a row beside it. One frame without a cover
        // starts the count over, while a takeCover wish doesn't wait at all.
        if (isByCover && coverDelayWait_ >= CoverEnterDelay) motor_->InputTakeCover();
        if (CrouchNearCovers) motor_->InputCrouchNearCover();
    }
    coverDelayWait_ = isByCover ? coverDelayWait_ + Time::delta() : 0;
}

void ThirdPersonController::CheckGrenade() {
    if (!wishes_.takeGrenade) return;
    CutHurtShort(kActionPoise);
    motor_->InputTakeGrenade();
}

void ThirdPersonController::CheckCrouch() {
    if (!wantsToCrouch_) return;
    // Only going down gets this protection; a crouch held over many frames doesn't renew it.
    if (!motor_->IsCrouching()) motor_->CancelAndPreventGetHit(kActionPoise);
    motor_->InputCrouch();
}

void ThirdPersonController::CheckMelee() {
    const WeaponDescription& weapon = motor_->ActiveWeapon();
    if (!weapon.HasMelee()) return;
    // With a gun in hand, only the explicit hit wish strikes, as fire belongs to CheckFire.
    // Without one, fire strikes too and blocking becomes possible.
    const bool isMeleeOnly = !weapon.Gun();
    if (wishes_.hit || (FireInput && isMeleeOnly)) {
        motor_->InputMelee(meleeTarget_ ? meleeTarget_->position() : AimTargetInput);
    } else if (BlockInput && isMeleeOnly && !motor_->IsPerformingMelee()) {
        motor_->InputBlock();
    }
}

void ThirdPersonController::CheckFire() {
    CharacterMotor& motor = *motor_;
    CutHurtShort(kActionPoise);
    liftArms();
    FaceTargets();
    if (ImmediateTurns) motor.InputPossibleImmediateTurn();
    if (motor.IsInCover()) motor.InputAimWhenLeavingCover();
    motor.InputAim();

    if (WantsToFire() && motor.IsWeaponReady()) {
        // RunAim has already taken this frame off the timer, so refilling it here makes the
        // sustain count from the last shot or zoom.
        aimSustain_ = AimSustain;
        const Ref<BaseGun> gun = motor.ActiveWeapon().Gun();
        gun && gun->LoadedBulletsLeft() <= 0 ? motor.InputReload() : motor.InputFire();
    }
    if (ZoomInput && motor.IsWeaponScopeReady()) {
        aimSustain_ = AimSustain;
        isScoping_ ? motor.InputScope() : motor.InputZoom();
    }
}

void ThirdPersonController::KeepMeleeDistance() {
    const Vec3 away = object().position() - meleeTarget_->position();
    const Ref<CharacterMotor> opponent = meleeTarget_->Motor();
    // The player's own movement comes first, and the character holds its ground while the opponent
    // strikes.
    if (MovementInput.IsMoving() || Length(away) >= MinMeleeDistance || (opponent && opponent->IsPerformingMelee()))
        return;

    CharacterMovement retreat;
    retreat.Direction = Normalized(away);
    // With a melee distance of 1.5 m the limit is 0.525 m: at 0.4 m the character backs off with
    // magnitude 1, at 1 m with 0.5.
    retreat.Magnitude = Length(away) < kCrowdedShare * MinMeleeDistance ? 1 : 0.5f;
    retreat.MinDuration = kBackOffSeconds;
    motor_->InputMovement(retreat);
}

bool ThirdPersonController::PredictThrow() {
    const Ref<Grenade> grenade = motor_->CurrentGrenade();
    if (!grenade || !motor_->IsReadyToThrowGrenade()) {
        DestroyPreviews();
        return false;
    }

    const GrenadeSettings& settings = motor_->Grenade;
    const float angle = std::min(GrenadeVerticalAngleInput + ThrowAngleOffset, MaxThrowAngle);
    // Strength grows over 45 degrees from the drop angle: nothing at -15, half at 7.5 and all of
    // it from 30 up. With ThrowAngleOffset at 30, a vertical input of 0 already throws at full
    // strength.
    const float velocity = settings.MaxVelocity * Clamp01((angle - kDropAngle) / kLobAngle);
    grenadePathLength_ = GrenadePath::Calculate(
        GrenadePath::Origin(*motor_, GrenadeHorizontalAngleInput), GrenadeHorizontalAngleInput, angle, velocity,
        {settings.Gravity, grenade->Timer, grenade->Bounciness}, grenadePath_, settings.Step);

    if (const Ref<Object> blast = Shown(explosionPreview_, ExplosionPreview)) {
        // The blast is drawn at the last point of the path, so Calculate has to deliver at least
        // one.
        blast->SetPosition(grenadePath_[grenadePathLength_ - 1]);
        blast->SetLocalScale(Vec3(2 * grenade->ExplosionRadius));
    }
    if (const Ref<Object> arc = Shown(pathPreview_, PathPreview)) {
        arc->SetPosition(grenadePath_[0]);
        if (const Ref<Kelvro::PathPreview> drawer = arc->Get<Kelvro::PathPreview>()) {
            // The whole array is copied, but points past PointCount may be left over from an
            // earlier, longer path.
            drawer->Points.assign(grenadePath_.begin(), grenadePath_.end());
            drawer->PointCount = grenadePathLength_;
        }
    }
    return true;
}

void ThirdPersonController::DestroyPreviews() {
    // Emptying the references lets Shown make new copies for the next grenade. ManualUpdate calls
    // this on each frame outside Grenade mode, mostly with nothing left to destroy.
    Destroy(std::exchange(explosionPreview_, {}));
    Destroy(std::exchange(pathPreview_, {}));
}

}  // namespace zv::Kelvro
