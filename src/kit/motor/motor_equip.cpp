/*
 * Carries a weapon from being wanted to being held and keeps the held one informed. The update
 * starts a change through an animator trigger, and the grab, finish and unequip inputs then move
 * the state on, each ignored unless the step before it has happened. Swapping one weapon for
 * another is therefore an unequip followed by an equip. The state, the held weapon and the one
 * waiting to be grabbed are shared by these methods, and mirroring of the hands is held off during
 * a change.
 */
#include "engine/animation/animator.h"
#include "kit/motor/character_motor.h"
#include "kit/motor/melee.h"
#include "kit/motor/tool.h"
#include "kit/weapons/base_gun.h"

namespace zv::Kelvro {
namespace {

using motor::Tell;

// Has static lifetime because WantedWeapon returns a reference to it.
const WeaponDescription kNoWeapon;
/// Seconds after a grab for which a weapon counts as just changed.
constexpr float kGrabSeconds = 0.35f;
/// A gun fires only while the body faces within about 60 degrees of its target.
constexpr float kMinFacingDot = 0.5f;

void Show(const Ref<Object>& item, bool shown) {
    if (item && item->activeSelf() != shown) item->SetActive(shown);
}

void CancelFire(const WeaponDescription& weapon) {
    if (const Ref<BaseGun> gun = weapon.Gun()) gun->CancelFire();
}

void ShowWeapon(const WeaponDescription& weapon, bool withShield) {
    Show(weapon.RightItem, true);
    Show(weapon.RightHolster, false);
    // A single weapon leaves the left item hidden and its holster shown, as only dual wielding
    // takes it out.
    Show(weapon.LeftItem, weapon.IsDualWielding);
    Show(weapon.LeftHolster, !weapon.IsDualWielding);
    if (withShield) Show(weapon.Shield, true);
}

void HideWeapon(const WeaponDescription& weapon) {
    for (const Ref<Object>& item : {weapon.RightItem, weapon.LeftItem, weapon.Shield}) Show(item, false);
    Show(weapon.RightHolster, true);
    Show(weapon.LeftHolster, true);
    CancelFire(weapon);
}

}  // namespace

const WeaponDescription& CharacterMotor::WantedWeapon() const {
    return IsEquipped ? Weapon : kNoWeapon;
}

const WeaponDescription& CharacterMotor::ActiveWeapon() const {
    // With empty hands this is already the weapon about to be drawn; in the other states it is the
    // one in the hands, even if another is wanted.
    return hands_.state == WeaponEquipState::unequipped ? WantedWeapon() : hands_.held;
}

const WeaponDescription& CharacterMotor::EquippedWeapon() const {
    return hands_.held;
}

bool CharacterMotor::IsChangingWeapon() const {
    // The state stays unequipped until the grab, so a wanted weapon is what marks the change as
    // begun.
    if (hands_.state == WeaponEquipState::unequipped) return !WantedWeapon().IsNull();
    return hands_.state != WeaponEquipState::equipped;
}

bool CharacterMotor::IsChangingWeaponOrHasJustChanged() const {
    return IsChangingWeapon() || (hands_.state == WeaponEquipState::equipped && hands_.grabTimer > 0);
}

void CharacterMotor::EquipAtOnce() {
    if (!WantedWeapon().IsNull()) {
        // The order matters: the grab needs a waiting weapon, and the finish needs the equipping
        // state that the grab sets.
        hands_.next = Weapon;
        InputGrabWeapon();
        InputFinishEquip();
        // Clears the time set by the grab, so the weapon does not count as just changed.
        hands_.grabTimer = 0;
    }
    WritePose(0);
}

void CharacterMotor::InputGrabWeapon() {
    if (!hands_.next) return;
    // Emptying the waiting slot makes a second grab do nothing.
    hands_.held = *std::exchange(hands_.next, std::nullopt);
    hands_.state = WeaponEquipState::equipping;
    hands_.grabTimer = kGrabSeconds;
    // The shield stays out of this and appears when equipping finishes.
    ShowWeapon(hands_.held, false);
    CancelFire(hands_.held);
}

void CharacterMotor::InputFinishEquip() {
    if (hands_.state != WeaponEquipState::equipping) return;
    hands_.state = WeaponEquipState::equipped;
    Show(hands_.held.Shield, true);
    Tell(listeners_.weaponChange, &ICharacterWeaponChangeListener::OnWeaponChange);
    WeaponChanged();
}

void CharacterMotor::InputUnequip() {
    if (hands_.state != WeaponEquipState::unequipping) return;
    hands_.state = WeaponEquipState::unequipped;
    // The hands are emptied first, and the weapon they held is then put back in its holsters.
    HideWeapon(std::exchange(hands_.held, kNoWeapon));
}

void CharacterMotor::UpdateWeapons() {
    // A change of mind halfway through waits: the running change ends first, and the next update
    // compares the held weapon with the wanted one again.
    const bool isSettled = hands_.state == WeaponEquipState::equipped || hands_.state == WeaponEquipState::unequipped;
    const WeaponDescription& wanted = WantedWeapon();
    const bool wantsChange = hands_.state == WeaponEquipState::equipped
                                 ? wanted.IsNull() || !wanted.IsTheSame(hands_.held)
                                 : !wanted.IsNull();
    if (isSettled && wantsChange && CanChangeWeapon()) StartWeaponChange();

    // The weapon is hidden for as long as a grenade is in hand; once it is gone, the equipped
    // state brings the weapon back.
    if (HasGrenadeInHand()) {
        HideWeapon(hands_.held);
    } else if (hands_.state == WeaponEquipState::equipped) {
        ShowWeapon(hands_.held, true);
    }
    InformWeapon();
}

bool CharacterMotor::CanChangeWeapon() const {
    // A tool that has already had its effect no longer blocks a change, and starting the change
    // resets it.
    const bool isUsingTool = tool_.isRunning && !tool_.wasUsed;
    return ground_.isGrounded && !attack_.isRunning && !reaction_.isRunning && !HasGrenadeInHand() && !IsReloading() &&
           !isUsingTool;
}

void CharacterMotor::StartWeaponChange() {
    tool_ = {};
    // A weapon already waiting for its grab must not set the Equip trigger again.
    if (!hands_.next) {
        // Hands are unmirrored while the weapon they were mirrored with is still held.
        SwitchHands(false);
        animator_->ResetTrigger("Hit");
        animator_->ResetTrigger("ComboHit");
        if (hands_.state == WeaponEquipState::equipped) {
            hands_.state = WeaponEquipState::unequipping;
            animator_->SetTrigger("Unequip");
            CancelFire(hands_.held);
        } else {
            hands_.next = Weapon;
            animator_->SetTrigger("Equip");
        }
    }
    Tell(listeners_.weaponChange, &ICharacterWeaponChangeListener::OnWeaponChangeStart);
    WeaponChangeStarted();
}

void CharacterMotor::InformWeapon() {
    const WeaponDescription& weapon = hands_.held;
    if (const Ref<BaseGun> gun = weapon.Gun()) {
        // In cover the gun stays barred until the peek has reached its aiming step.
        const bool isClearOfCover = !IsInCover() || peek_.aim.Step == AimStep::Aiming;
        const bool facesTarget = Dot(object().forward(), AimForward()) > kMinFacingDot;
        gun->Character = this;
        gun->AddErrorThisFrame(MovementError());
        gun->SetBaseErrorMultiplierThisFrame(IsZooming() ? ZoomErrorMultiplier : 1);
        gun->Allow(IsGunReady() && isClearOfCover && facesTarget && ik_.IsAimingArms());
    }
    for (const Ref<BaseMelee>& melee : {weapon.RightMelee(), weapon.LeftMelee()}) {
        if (melee) melee->Character = this;
    }
    if (tool_.isRunning && internalIsToolAnimation) {
        if (const Ref<Tool> tool = weapon.Tool()) tool->ContinuousUse(*this, tool_.isAlternate);
    }
}

void CharacterMotor::UpdateMirror() {
    bool switched = false;
    if (!IsChangingWeapon()) {
        if (IsInTallCover()) {
            // Without an aim in tall cover the hands stay as they are, which avoids swapping them
            // back and forth between aims.
            switched = IsAiming() ? cover_.state.IsStandingLeft() : HasSwitchedHands();
        } else {
            switched = wishes_.mirror && (IsAiming() || wishes_.zoom || aim_.keepsMirror);
        }
    }
    if (switched) {
        // Reloading can end the aim that justified the mirror. Reloading while mirrored sets both
        // flags, so the next update still mirrors without an aim; the first update after the
        // reload clears them.
        aim_.keepsMirror = aim_.wasReloadingMirrored = IsReloading();
    } else if (!aim_.wasReloadingMirrored) {
        aim_.keepsMirror = false;
    }
    if (!IsReloading() && !wishes_.zoom) aim_.wasReloadingMirrored = false;
    SwitchHands(switched);
}

void CharacterMotor::SwitchHands(bool switched) {
    const bool wasSwitched = HasSwitchedHands();
    if (switched == wasSwitched) return;
    if (!switched) {
        ik_.Unmirror();
    } else if (IsEquipped) {
        ik_.Mirror(hands_.held.RightItem, hands_.held.LeftItem, hands_.held.PreferSwapping);
    }
    // Compared again because mirroring is skipped when nothing is equipped; the animator's
    // direction must flip only with a real change.
    if (HasSwitchedHands() != wasSwitched)
        animator_->SetFloat("CoverDirection", -animator_->GetFloat("CoverDirection"));
}

}  // namespace zv::Kelvro
