/*
 * Keeps a gun in hand, raised and loaded, and fires it in timed bursts. Orders mostly set flags
 * and the aim point, and OnUpdate acts on them: it sees to reloading, raises the gun, tests the
 * line of fire and then advances the cycle. fireCycle_ is the time within the current cycle, and
 * reloading, a blocked line, ceasing fire or a change of cover sets it back to the opening wait.
 */
#include "kit/ai/parts/ai_fire.h"

#include "kit/actors/actor.h"
#include "kit/actors/ai_util.h"
#include "kit/cover/cover.h"
#include "kit/motor/character_motor.h"
#include "kit/weapons/base_gun.h"

namespace zv::Kelvro {
namespace {

constexpr float kEyeHeight = 2;
constexpr float kPointBlank = 1.5f;

}  // namespace

void Shooter::Receive(const Envelope& envelope) {
    envelope.Deliver(Msg::ToArm, this, &Shooter::ToArm);
    envelope.Deliver(Msg::ToDisarm, this, &Shooter::ToDisarm);
    envelope.Deliver(Msg::ToOpenFire, this, &Shooter::ToOpenFire);
    envelope.Deliver(Msg::ToCloseFire, this, &Shooter::ToCloseFire);
    envelope.Deliver(Msg::ToStartAiming, this, &Shooter::ToStartAiming);
    envelope.Deliver(Msg::ToStopAiming, this, &Shooter::ToStopAiming);
    if (const Vec3* point = envelope.Open(Msg::ToAimAt)) aim_ = *point;
    if (const ActorTarget* target = envelope.Open(Msg::ToTarget))
        aim_ = target->Position + target->RelativeStandingTopPosition;
    // With no aim point IsLineOfFireBlocked cannot test anything and lets the gun fire.
    if (envelope.Is(Msg::ToAimTo)) aim_.reset();
}

void Shooter::ToArm() {
    if (motor_) Equip(*motor_, AutoFindType);
}

void Shooter::ToDisarm() {
    if (motor_) UnequipWeapon(*motor_);
    ToStopAiming();
}

void Shooter::ToOpenFire() {
    ToArm();
    // ToCloseFire clears only the first of these, so the gun stays raised until ToStopAiming or
    // ToDisarm.
    isFiring_ = isAiming_ = true;
    RestartCycle();
}

/// Orders that came while it was switched off, or frozen, could equip nothing.
void Shooter::OnEnable() {
    if (isAiming_) ToArm();
}

void Shooter::OnUpdate() {
    if (!actor_ || !motor_ || !actor_->IsAlive()) return;
    const bool inOpen = !motor_->IsInCover();
    if (AlwaysAim && inOpen && !(motor_->IsEquipped && motor_->Weapon.Gun())) EquipWeapon(*motor_);
    const Ref<BaseGun> gun = motor_->EquippedWeapon().Gun();
    if (!gun) return;

    KeepLoaded(*gun);
    // In cover the gun is not raised here but by RunCycle, once the wait is over, so the character
    // stays hidden between bursts.
    if (inOpen && (isAiming_ || AlwaysAim) && !isReloading_) motor_->InputAim();
    // The cycle is reset on each blocked frame, so when the line clears the full wait comes first:
    // 0.25 seconds in the open, 1 in cover.
    if (!isFiring_ || isReloading_ || IsLineOfFireBlocked()) return RestartCycle();
    RunCycle(*gun);
}

void Shooter::RestartCycle() {
    fireCycle_ = 0;
    // An interrupted burst is forgotten, so it does not enter the estimate of bullets per burst.
    bulletCountAtStart_.reset();
}

void Shooter::KeepLoaded(const BaseGun& gun) {
    if (isReloading_) {
        // The flag falls only when the motor calls the gun ready, which keeps Reload from being
        // asked for again on each frame in between.
        isReloading_ = !motor_->IsGunReady();
    } else if (gun.LoadedBulletsLeft() <= 0) {
        Reload();
    }
}

void Shooter::Reload() {
    isReloading_ = true;
    motor_->InputReload();
}

bool Shooter::IsLineOfFireBlocked() const {
    if (!aim_) return false;
    Vec3 start = object().position();
    // At the corner of a tall cover the line is drawn from where the character leans out, as the
    // cover itself would block one from its body.
    if (motor_->IsInTallCover()) {
        const float reach = motor_->CoverSettings.CornerOffset.x;
        if (motor_->CoverDirection() > 0 && motor_->IsNearRightCorner())
            start = motor_->Cover()->RightCorner(start.y, reach);
        if (motor_->CoverDirection() < 0 && motor_->IsNearLeftCorner())
            start = motor_->Cover()->LeftCorner(start.y, reach);
    }
    start.y += kEyeHeight;
    // Within 1.5 of the aim point obstacles are ignored.
    return Distance(start, *aim_) > kPointBlank && AIUtil::IsObstructed(start, *aim_);
}

void Shooter::RunCycle(const BaseGun& gun) {
    const bool inCover = motor_->IsInCover();
    const float length = inCover ? CoverBursts.CycleDuration() : Bursts.CycleDuration();
    if (fireCycle_ >= length) EndCycle(gun, length);

    // By default a cycle in cover lasts 2.6 seconds: hidden until 1, aiming from 1, firing from
    // 1.35 to 2.25, then withdrawing. In the open it lasts 1.25 and fires from 0.25 to the end.
    const float opens = inCover ? CoverBursts.Wait + CoverBursts.IntroDuration : Bursts.Wait;
    const float closes = inCover ? length - CoverBursts.OutroDuration : length;
    if (!inCover || fireCycle_ >= CoverBursts.Wait) motor_->InputAim();
    if (fireCycle_ >= opens && fireCycle_ < closes) {
        // Taken on the first frame of the burst, before any shot, for EndCycle to subtract from.
        if (!bulletCountAtStart_) bulletCountAtStart_ = gun.LoadedBulletsLeft();
        if (motor_->IsGunReady()) motor_->InputFireOnCondition(actor_->Side);
    }
    fireCycle_ += Time::delta();
}

/// It reloads in the pause rather than run dry in the middle of the next burst.
void Shooter::EndCycle(const BaseGun& gun, float length) {
    if (bulletCountAtStart_) {
        burstBulletCount_ = *bulletCountAtStart_ - gun.LoadedBulletsLeft();
        gunBurstsWereCalculatedFor_ = gun;
    }
    bulletCountAtStart_.reset();
    // Subtracting keeps the remainder, so at 1.27 of 1.25 the next cycle begins at 0.02 and the
    // rhythm does not drift.
    fireCycle_ -= length;
    // A burst that took the gun from 12 bullets to 8 used 4, so 8 are enough for another, but 3
    // left would cause a reload. The estimate counts only for the gun it was measured with.
    if (gunBurstsWereCalculatedFor_.get() == &gun && gun.LoadedBulletsLeft() < burstBulletCount_) Reload();
}

}  // namespace zv::Kelvro
