/*
 * Runs the reloading and pumping of the active gun as a chain of animations, and the timers by
 * which an enemy alternates between cover and fire. `InputReload` starts a magazine or a single
 * bullet; the matching end call loads it, then asks for a pump or the next bullet.
 * `UpdatePumpTimers` starts delayed pumps and repeats a reload that had to wait for one.
 * `EnableEnemyFire` and `DisableEnemyFire` keep their cycle going by scheduling each other through
 * `CallAfter`.
 */
#include "engine/animation/animator.h"
#include "foundation/modes/mode_manager.h"
#include "kit/common/hud.h"
#include "kit/control/third_person_input.h"
#include "kit/motor/character_motor.h"
#include "kit/weapons/base_gun.h"

namespace zv::Kelvro {
namespace {

// All in seconds.
constexpr float kPostPumpDelay = 0.2f;
constexpr float kPlayerSafeWhileLoading = 1.3f;
constexpr float kEnemyReloadPause = 1.8f;
// Shared by the reload and the firing cycle: the time given to an enemy between being sent out and
// the next stage.
constexpr float kEnemyStepOut = 1;
constexpr float kEnemyWarmUp = 1.5f;

}  // namespace

void CharacterMotor::InputReload() {
    // This part does not depend on the gun: it runs even when the tests below turn the load down.
    SendEnemyToCover();
    isEnemyReloading = true;
    CallAfter(kEnemyReloadPause, &CharacterMotor::AfterReloading);

    const Ref<BaseGun> gun = ActiveWeapon().Gun();
    if (!gun || !gun->CanLoad() || IsReloadingAndNotAiming()) return;
    // The request is not lost: `UpdatePumpTimers` calls this method again when the pump is over.
    if (reload_.pumpIn || IsPumping()) {
        reload_.afterPump = true;
        return;
    }
    // A pistol loads by magazine whatever its `ReloadWithMagazines` says.
    if (gun->ReloadWithMagazines || gun->Type == WeaponType::Pistol) {
        StartMagazineLoad(*gun);
    } else {
        StartBulletLoad(*gun);
    }
    // Told once for the whole reload; the bullets that follow the first go straight to
    // `StartBulletLoad`.
    ReloadStarted();
}

void CharacterMotor::StartMagazineLoad(BaseGun& gun) {
    reload_.magazine = true;
    animator_->SetTrigger("LoadMagazine");
    if (FighterHud::current && IsRunning(ModeKind::TeamMatch) && object().Get<ThirdPersonInput>()) {
        FighterHud::current->doReloadSplash();
    }
    if (isPlayer) {
        canPlayerGetHit = false;
        CallAfter(kPlayerSafeWhileLoading, &CharacterMotor::SetCanPlayerGetHitToPreviousState);
    }
    gun.NotifyMagazineLoadStart();
}

void CharacterMotor::StartBulletLoad(BaseGun& gun) {
    reload_.bullet = true;
    // An interruption left over from before would cut the new load short.
    animator_->ResetTrigger("InterruptLoad");
    animator_->SetTrigger("LoadBullet");
    gun.NotifyBulletLoadStart();
}

void CharacterMotor::InputEndMagazineLoad() {
    const Ref<BaseGun> gun = ActiveWeapon().Gun();
    // The flag is cleared even when the gun is gone, and before the pump below, which `InputPump`
    // refuses during a reload.
    if (!std::exchange(reload_.magazine, false) || !gun) return;
    if (gun->LoadMagazine()) FullyLoaded();
    if (gun->PumpAfterFinalLoad) InputPump();
}

void CharacterMotor::InputEndBulletLoad() {
    const Ref<BaseGun> gun = ActiveWeapon().Gun();
    // When `LoadBullet` fails the chain stops here, with no event and no further bullet.
    if (!std::exchange(reload_.bullet, false) || !gun || !gun->LoadBullet()) return;
    BulletLoaded();
    if (gun->IsFullyLoaded()) {
        FullyLoaded();
        if (gun->PumpAfterFinalLoad) InputPump();
    } else if (gun->PumpAfterBulletLoad) {
        InputPump();
    } else {
        // With no pumps, a gun short of three bullets passes here twice; the third bullet finds it
        // full and ends the chain.
        StartBulletLoad(*gun);
    }
}

void CharacterMotor::InputPump(float delay) {
    const Ref<BaseGun> gun = ActiveWeapon().Gun();
    if (!gun || IsReloading()) return;
    // Only notes the delay, replacing an earlier one. `UpdatePumpTimers` starts the pump when it
    // runs out.
    if (delay > 0) {
        reload_.pumpIn = delay;
        return;
    }
    reload_.pumpIn.reset();
    reload_.pumping = true;
    animator_->SetTrigger("Pump");
    gun->NotifyPumpStart();
}

void CharacterMotor::InputEndPump() {
    if (!std::exchange(reload_.pumping, false)) return;
    reload_.postPumpDelay = kPostPumpDelay;
    Pumped();

    const Ref<BaseGun> gun = ActiveWeapon().Gun();
    if (!gun) return;
    gun->NotifyPump();
    // Carries on the chain that `InputEndBulletLoad` handed over to the pump, until the gun is
    // full.
    if (gun->PumpAfterBulletLoad && !gun->ReloadWithMagazines && !gun->IsFullyLoaded()) {
        // The load started here answers a waiting request, which would otherwise call
        // `InputReload` again.
        reload_.afterPump = false;
        StartBulletLoad(*gun);
    }
}

void CharacterMotor::UpdatePumpTimers() {
    motor::CountDown(reload_.postPumpDelay);
    if (reload_.pumpIn && (*reload_.pumpIn -= Time::delta()) <= 0) {
        // Cleared here as well because `InputPump` can return before its own reset, and a lapsed
        // delay would then fire in each frame.
        reload_.pumpIn.reset();
        InputPump();
    }
    // The exchange comes last, so the request survives the frames in which a pump is still in the
    // way.
    if (!reload_.pumpIn && !IsPumping() && std::exchange(reload_.afterPump, false)) InputReload();
}

void CharacterMotor::OnEject() {
    if (const Ref<BaseGun> gun = ActiveWeapon().Gun()) gun->NotifyEject();
}

void CharacterMotor::OnRechamber() {
    if (const Ref<BaseGun> gun = ActiveWeapon().Gun()) gun->NotifyRechamber();
}

void CharacterMotor::AfterReloading() {
    // With a cover the enemy first steps out: 1.8 seconds after the request, plus one more before
    // the last stage.
    if (!enemyCover) {
        isEnemyReloading = false;
        return;
    }
    SendEnemyOut();
    CallAfter(kEnemyStepOut, &CharacterMotor::AfterReloadingWithDelay);
}

void CharacterMotor::AfterInitializationWait() {
    CallAfter(kEnemyWarmUp, &CharacterMotor::DisbaleInitializationCheck);
}

void CharacterMotor::SetEnemyFireTime() {
    // The cycle below reuses this length for each burst and does not draw a new one itself.
    timeForEnemyToFireContinuously =
        isEnemyStatic ? Random().Range(minContinousFireTimeForEnemy, maxContinousFireTimeForEnemy)
                      : Random().Range(minContinousFireTimeForNonStaticEnemy, maxContinousFireTimeForNonStaticEnemy);
    CallAfter(EnemyPauseSeconds(), &CharacterMotor::EnableEnemyFire);
}

void CharacterMotor::EnableEnemyFire() {
    // Without a cover there is nothing to step out of, so the burst starts at once.
    if (!enemyCover) {
        DisableEnemyFireDelay();
        return;
    }
    SendEnemyOut();
    CallAfter(kEnemyStepOut, &CharacterMotor::DisableEnemyFireDelay);
}

void CharacterMotor::DisableEnemyFireDelay() {
    canEnemyFire = true;
    CallAfter(timeForEnemyToFireContinuously, &CharacterMotor::DisableEnemyFire);
}

void CharacterMotor::DisableEnemyFire() {
    SendEnemyToCover();
    canEnemyFire = false;
    CallAfter(EnemyPauseSeconds(), &CharacterMotor::EnableEnemyFire);
}

// Until it has reached its cover an enemy has neither a place to hide nor one to step out to, and keeps to its route.
void CharacterMotor::SendEnemyToCover() {
    if (!enemyCover || !hasEnemyTakenCover) return;
    enemyCover->ToTakeLastToldCoverForWayPoint();
    enemyCover->ToTakeCoverSpecificallyTold();
}

void CharacterMotor::SendEnemyOut() {
    // `enemyCover` is not tested here; both callers check it first and a new one must too.
    if (!hasEnemyTakenCover) return;
    enemyCover->ToLeaveCoverSpecifically();
    enemyCover->ToMoveToSpecificpoint(enemyCurrentWaypointPos);
}

}  // namespace zv::Kelvro
