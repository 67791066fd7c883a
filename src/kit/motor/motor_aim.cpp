/*
 * Turns the wishes to fire, aim and zoom into gun handling. The readiness queries build on each
 * other, from a state in which the camera may aim, through an equipped weapon, to a gun that is
 * really being aimed. The fire update either pulls the trigger, raises the gun or lowers it, and
 * does so through the aim state in peek_, which the aim update moves on in time. Recoil is added
 * by input, held within limits and worn off again.
 */
#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "kit/common/util.h"
#include "kit/motor/character_motor.h"
#include "kit/motor/tool.h"
#include "kit/weapons/base_gun.h"

namespace zv::Kelvro {
namespace {

using motor::Tell;

constexpr float kKeepAimingSeconds = 0.15f;
// Bounds the recoil either way, and doubles as a recovery step large enough to clear it at once.
constexpr float kMaxRecoil = 30;
// A wall nearer than this makes the character lower its gun.
constexpr float kBlockDistance = 1.2f;
constexpr float kZoomedBlockDistance = 0.75f;

}  // namespace

// A gun goes before melee, and melee before a tool. Plain fire clears the side condition, so one
// set earlier doesn't linger.
void CharacterMotor::InputFire() {
    const WeaponDescription& weapon = ActiveWeapon();
    if (weapon.IsNull()) return;
    if (weapon.Gun()) {
        wishes_.fire = wishes_.aim = true;
        wishes_.spareSide.reset();
    } else if (weapon.HasMelee()) {
        InputMelee();
    } else {
        InputUseTool(false);
    }
}

void CharacterMotor::InputFireOnCondition(int ignoreSide) {
    InputFire();
    // Has to follow InputFire, which resets the side when a gun is held.
    wishes_.spareSide = ignoreSide;
}

// The sum is clamped, not the addition: 28 plus 5 stays at 30.
void CharacterMotor::InputRecoil(float vertical, float horizontal) {
    aim_.verticalRecoil = std::clamp(aim_.verticalRecoil + vertical, -kMaxRecoil, kMaxRecoil);
    aim_.horizontalRecoil = std::clamp(aim_.horizontalRecoil + horizontal, -kMaxRecoil, kMaxRecoil);
}

// Renews the time rather than adding to it, so repeated calls never build up a longer hold.
void CharacterMotor::KeepAiming() {
    aim_.keepFor = kKeepAimingSeconds;
}

// Returns the target known at this moment; the wish raised here has had no effect on it yet.
Ref<Object> CharacterMotor::AskForTarget() {
    wishes_.target = true;
    return aim_.target;
}

// The listeners are told before the motor's own FireStarted, an order the other notifications
// below share.
void CharacterMotor::NotifyStartGunFire() {
    Tell(listeners_.gun, &ICharacterGunListener::OnStartGunFire);
    FireStarted();
}

void CharacterMotor::NotifyStopGunFire() {
    Tell(listeners_.gun, &ICharacterGunListener::OnStopGunFire);
    FireStopped();
}

void CharacterMotor::NotifyZoom() {
    Tell(listeners_.zoom, &ICharacterZoomListener::OnZoom);
    Zoomed();
}

void CharacterMotor::NotifyUnzoom() {
    Tell(listeners_.zoom, &ICharacterZoomListener::OnUnzoom);
    Unzoomed();
}

void CharacterMotor::NotifyScope() {
    Tell(listeners_.zoom, &ICharacterZoomListener::OnScope);
    Scoped();
}

void CharacterMotor::NotifyUnscope() {
    Tell(listeners_.zoom, &ICharacterZoomListener::OnUnscope);
    Unscoped();
}

// Asks about the wanted weapon, not the active one, so a change of weapon need not interrupt the
// camera's aim.
bool CharacterMotor::IsInCameraAimableState() const {
    const bool isAcrobatic = climb_.isRunning || ground_.isFalling || jump_.isRunning || IsRolling();
    const bool isScripted = script_.isCustomAction || (script_.process && !script_.process->CanAim);
    return !WantedWeapon().IsNull() && !HasGrenadeInHand() && !isAcrobatic && !isScripted;
}

// Stricter than the camera's test: the weapon must be fully equipped and no jump may be pending.
bool CharacterMotor::IsInAimableState() const {
    return hands_.state == WeaponEquipState::equipped && !jump_.isIntended && IsInCameraAimableState();
}

bool CharacterMotor::IsWeaponScopeReady() const {
    return IsInAimableState() && !IsReloadingAndNotAiming() && !attack_.isRunning && !reaction_.isRunning;
}

bool CharacterMotor::IsGunScopeReady() const {
    return IsWeaponScopeReady() && ActiveWeapon().Gun();
}

bool CharacterMotor::IsGunReady() const {
    return IsWeaponReady() && !attack_.isRunning && !reaction_.isRunning && ActiveWeapon().Gun();
}

// A wish alone is not enough: a wall in front, sprinting or a gun that isn't ready overrules it.
// The wish to aim on leaving cover counts from the moment the character is out.
bool CharacterMotor::IsAimingGun() const {
    const bool isAsked = peek_.aim.IsAiming() || wantsToAim() || (wishes_.aimWhenLeavingCover && !IsInCover());
    return isAsked && !aim_.isBlocked && !IsSprinting() && IsGunScopeReady();
}

// A zoom kept in the aim state counts in cover only; outside, the current wishes decide.
bool CharacterMotor::wantsToAim() const {
    return wishes_.aim || wishes_.fire || aim_.wantedZoom || aim_.keepFor > 0 || throw_.isRunning ||
           (peek_.aim.IsZoomed && IsInCover());
}

bool CharacterMotor::WouldAim() const {
    return throw_.isTakenOut || throw_.isRunning || WantedWeapon().Gun();
}

bool CharacterMotor::IsLeftHandAimReady() const {
    return !hands_.held.IsDualWielding && !hands_.held.Shield && IsGunScopeReady() && !reload_.pumping;
}

Vec3 CharacterMotor::GunOrigin() const {
    const Ref<BaseGun> gun = ActiveWeapon().Gun();
    return gun ? gun->Origin() : object().position();
}

Vec3 CharacterMotor::GunDirection() const {
    const Ref<BaseGun> gun = ActiveWeapon().Gun();
    return gun ? gun->Direction() : object().forward();
}

// Three quarters of the capsule's radius to the side, mirrored when the hands are switched: a
// radius of 0.4 gives 0.3 or -0.3.
Vec3 CharacterMotor::ShoulderOffset(Vec3 target) const {
    const Vec3 right = Normalized(Cross(kUp, target - object().position()));
    return right * (capsule_->radius() * (HasSwitchedHands() ? -0.75f : 0.75f));
}

Vec3 CharacterMotor::ConceptualAimOrigin() const {
    return VirtualHead() + ShoulderOffset(facing_.bodyTarget);
}

// Starts from the current height and the aim target, where the conceptual origin uses the virtual
// head and the body's target. A height of 1.8 puts it 1.35 above the feet, before the shoulder
// offset.
Vec3 CharacterMotor::AccurateAimOrigin() const {
    return object().position() + kUp * (CurrentHeight() * 0.75f) + ShoulderOffset(facing_.aimTarget);
}

Vec3 CharacterMotor::AimOriginWithCoverOffset() const {
    return ConceptualAimOrigin() + (IsInCover() ? peek_.offset : Vec3(0));
}

void CharacterMotor::ApplyWeaponAiming() {
    const WeaponAiming aiming = hands_.held.Aiming;
    if (aiming == WeaponAiming::input) return;
    // In cover the weapon's own aiming is put off until the character leaves, instead of bringing
    // it out to aim.
    if (IsInCover()) {
        InputAimWhenLeavingCover();
        return;
    }
    InputAim();
    if (aiming == WeaponAiming::alwaysImmediateTurn) InputPossibleImmediateTurn();
}

void CharacterMotor::UpdateWeaponBlocked() {
    // Lowering the gun ends the zoom, so the nearer limit hangs on the wish: else the gun would never come back up.
    const float reach = wishes_.zoom || aim_.wantedZoom ? kZoomedBlockDistance : kBlockDistance;
    const Vec3 head = VirtualHead();
    // In cover the gun never counts as blocked, since the wall in front is the cover itself. The
    // cheap tests come first and spare the world query when they fail.
    aim_.isBlocked = !IsInCover() && !hands_.held.PreventArmLowering && hands_.held.Gun() &&
                     !Util::IsFree(object(), head, facing_.aimTarget - head, reach, false, true);
}

void CharacterMotor::UpdateAim() {
    // Must come before the update: once neither step is on its way in, a long wait is cut to the
    // usual one and starts running down in this same frame.
    if (!peek_.side.IsEntering() && !peek_.back.IsEntering()) peek_.aim.StopWaiting();
    peek_.aim.Update();
    peek_.aim.IsZoomed = (wishes_.aim && IsGunScopeReady()) || IsAimingTool();
}

void CharacterMotor::UpdateFire() {
    if (climb_.isRunning || HasGrenadeInHand()) return;
    // The gun may be aimed but not yet used, so the aim state is left alone rather than lowered
    // and raised again.
    if (wantsToAim() && !IsGunReady() && IsGunScopeReady()) return;

    const Ref<BaseGun> gun = ActiveWeapon().Gun();
    // IsGunReady vouches for the gun, so it has to be tested before the magazine is read through
    // the pointer. An empty magazine lowers the gun too.
    if (!wantsToAim() || !IsGunReady() || aim_.isBlocked || IsPumping() || gun->LoadedBulletsLeft() == 0) {
        peek_.aim.Leave();
    } else if (wishes_.fire) {
        PullTrigger(*gun);
    } else {
        peek_.aim.CoverAim(facing_.horizontal);
    }
}

void CharacterMotor::PullTrigger(BaseGun& gun) {
    // A shot breaks off loading a single bullet. The exchange lets this happen once, and a load
    // trigger still pending is withdrawn so that it can't play after the interruption.
    if (std::exchange(reload_.bullet, false)) {
        animator_->ResetTrigger("LoadBullet");
        animator_->SetTrigger("InterruptLoad");
    }
    wishes_.spareSide ? gun.SetFireCondition(*wishes_.spareSide) : gun.CancelFireCondition();

    // From cover the shot waits for the character to come out.
    if (IsInCover() && !gun.HasJustFired() && !gun.IsAllowed()) {
        gun.FireWhenReady();
    } else {
        gun.CancelFire();
        gun.TryFireNow();
    }

    // Outside cover the gun is up at once. Behind a tall cover that needs a step out, the aim
    // waits for the step; otherwise the usual short delay applies.
    if (!IsInCover()) {
        peek_.aim.FreeAim(facing_.horizontal);
    } else if (IsInTallCover() && peek_.throughPlane && !IsInCoverOffset()) {
        peek_.aim.WaitAim(facing_.horizontal);
    } else {
        peek_.aim.CoverAim(facing_.horizontal);
    }
}

void CharacterMotor::UpdateZoom() {
    // These are copied first because wantsToAim reads the wanted zoom.
    aim_.wantedZoom = wishes_.zoom;
    aim_.wantedScope = wishes_.scope;
    const bool isZooming = IsZooming();
    // Storing the new value while comparing the old one reports each change once, not every frame.
    if (std::exchange(aim_.wasZooming, isZooming) != isZooming) isZooming ? NotifyZoom() : NotifyUnzoom();
}

void CharacterMotor::RecoverFromRecoil() {
    const Ref<BaseGun> gun = ActiveWeapon().Gun();
    // With a recovery rate of 10, a RecoilRecovery of 1 and a frame of 0.02, each axis moves 0.2
    // towards zero without passing it. With no gun, the step of 30 covers the whole range in one
    // update.
    const float step = gun ? gun->Recoil.RecoveryRate * RecoilRecovery * Time::delta() : kMaxRecoil;
    aim_.verticalRecoil = MoveTowards(aim_.verticalRecoil, 0, step);
    aim_.horizontalRecoil = MoveTowards(aim_.horizontalRecoil, 0, step);
}

}  // namespace zv::Kelvro
