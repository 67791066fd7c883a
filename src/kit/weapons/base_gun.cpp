/*
 * Turns the requests made to a gun into shots, and shots into hits that reach the target directly
 * or on a pooled projectile. Frame reports trigger changes, counts down fireWait_, fires what is
 * due and ends in FinishFrame, which places the laser and clears what lasts one frame. Custom aim,
 * added error and TryFireNow must therefore come before the gun's update. Listeners and events
 * hear of shots and animation moments.
 */
#include "kit/weapons/base_gun.h"

#include "engine/core/pools.h"
#include "engine/physics/queries.h"
#include "foundation/modes/mode_manager.h"
#include "kit/actors/actor.h"
#include "kit/actors/alerts.h"
#include "kit/camera/third_person_camera.h"
#include "kit/common/slow_motion.h"
#include "kit/motor/character_motor.h"
#include "kit/weapons/laser.h"
#include "kit/weapons/projectile.h"

namespace zv::Kelvro {
namespace {

// A Rate of 0 would divide by zero in FireDueShots; with this floor the longest period is 100
// seconds.
constexpr float kSlowestRate = 0.01f;
constexpr float kPumpDelay = 0.1f;
/// How far around the player rivals are stirred up while a cover enemy is firing.
constexpr float kCoverAlertRange = 30;

HitType HitTypeOf(WeaponType type) {
    switch (type) {
        case WeaponType::Rifle: return HitType::Rifle;
        case WeaponType::Shotgun: return HitType::Shotgun;
        case WeaponType::Sniper: return HitType::Sniper;
        default: return HitType::Pistol;
    }
}

}  // namespace

void BaseGun::OnCreate() {
    listeners_ = object().GetAll<IGunListener>();
    laser_ = FindLaser();
}

// Prefers a laser in the gun's own tree. One found in the parent's tree is refused if a BaseGun
// stands above it, since it then belongs to that gun.
Ref<Laser> BaseGun::FindLaser() const {
    if (Ref<Laser> own = object().GetInTree<Laser>()) return own;
    const Ref<Laser> beside = object().parent() ? object().parent()->GetInTree<Laser>() : nullptr;
    return beside && !beside->object().GetUpward<BaseGun>() ? beside : nullptr;
}

void BaseGun::OnLateUpdate() {
    UpdateManually();
}

void BaseGun::UpdateManually() {
    // The exchange stamps the frame as it compares, so after an early manual call OnLateUpdate
    // does nothing. A new gun's empty stamp equals no frame.
    if (std::exchange(updatedFrame_, Time::frame()) != Time::frame()) Frame();
}

void BaseGun::Frame() {
    hasJustFired_ = false;
    if (wantsToFire_) firesNextFrame_ = true;
    ReportTrigger();
    fireWait_ -= Time::delta();

    if (firesNextFrame_ && isAllowed_ && fireWait_ < 0) {
        FireDueShots();
    } else if (const Ref<CharacterMotor> player = CoverOpponent()) {
        // This branch checks neither isAllowed_ nor the wait. The alert goes out in each frame
        // that gets here, while the loop in FireDueShots still holds the shots to the rate.
        Alerts::Broadcast(player->object().position(), kCoverAlertRange, true, player->object().Get<Actor>(), true);
        FireDueShots();
    }
    FinishFrame();
}

// A held trigger out of cover asks for each shot with `TryFireNow` and never sets the wish to fire, so a shot asked for
// this frame counts as firing too: else the fighter's face would never know it fires.
void BaseGun::ReportTrigger() {
    const bool isFiring = firesNextFrame_ && isAllowed_;
    // The new state is stored even without a Character, so one attached in mid-fire hears nothing
    // until the trigger state changes again.
    if (std::exchange(wasFiring_, isFiring) == isFiring || !Character) return;
    if (isFiring) {
        Character->NotifyStartGunFire();
        FireStarted();
    } else {
        Character->NotifyStopGunFire();
        FireStopped();
    }
}

// In a cover level an enemy's gun fires by itself: whenever the player does, and in the enemy's own fire windows.
Ref<CharacterMotor> BaseGun::CoverOpponent() const {
    if (!Character || !IsRunning(ModeKind::Cover)) return nullptr;
    const CharacterMotor& holder = *Character;
    const Ref<Actor> actor = holder.object().Get<Actor>();
    if (!actor || actor->Side == kPlayerSide || !actor->IsAlive()) return nullptr;
    if (holder.isEnemyHit || holder.isEnemyReloading || holder.isEnemyJustInitialized ||
        holder.isEnemyThrowingGrenade) {
        return nullptr;
    }
    const Ref<Object> player = RunningMode()->player();
    const Ref<CharacterMotor> opponent = player ? player->Get<CharacterMotor>() : nullptr;
    return opponent && (opponent->isPlayerFiring || holder.canEnemyFire) ? opponent : nullptr;
}

// Adds one period per shot until the wait is no longer negative. At Rate 7, a wait of -0.3 gives
// three shots with delays 0, 0.143 and 0.286 and leaves about 0.129. A wish from FireWhenReady
// lasts until the first shot unless cancelled.
void BaseGun::FireDueShots() {
    const float period = 1 / std::max(Rate, kSlowestRate);
    for (float delay = 0; fireWait_ < 0; delay += period) {
        FireShot(delay);
        fireWait_ += period;
        wantsToFire_ = false;
    }
}

void BaseGun::FireShot(float delay) {
    bool hasLeftTheGun = false;
    for (int i = 0; i < BulletsPerShot && LoadedBulletsLeft() >= 1; ++i) {
        if (fire(!ConsumeSingleBulletPerShot)) hasLeftTheGun = true;
    }
    // Reached with an empty magazine or when fire refused each bullet. There is no recoil, yet the
    // caller still adds a period to the wait.
    if (!hasLeftTheGun) {
        Tell(&IGunListener::OnEmptyFire);
        EmptyFire();
        return;
    }

    // In this mode fire was told not to consume, so a shot of five bullets costs one round.
    if (ConsumeSingleBulletPerShot) Consume();
    for (const Ref<IGunListener>& listener : listeners_) {
        if (listener) listener->OnFire(delay);
    }
    Fired();
    if (!Character) return;
    if (PumpAfterFire) Character->InputPump(kPumpDelay);
    Character->InputRecoil(Recoil.Vertical, Recoil.Horizontal);
    ThirdPersonCamera::Shake(*Character, Recoil.ShakeIntensity, Recoil.ShakeTime);
}

bool BaseGun::fire(bool consume) {
    Ray ray = AimRay();
    ray.direction = Spread(ray.direction);
    const std::optional<RayHit> strike = Raycast(ray);
    if (Character) Character->KeepAiming();
    hasJustFired_ = true;
    // Checked before Consume, so a refused bullet costs no round, though hasJustFired_ is already
    // set.
    if (strike && IsFriend(strike->object())) return false;

    if (consume) Consume();
    const Hit hit =
        BuildHit(strike ? strike->point : ray.At(Distance), ray.direction, strike ? &strike->object() : nullptr);
    Deliver(hit);
    if (strike) SuccessfulyHit(hit);
    return true;
}

Hit BaseGun::BuildHit(Vec3 point, Vec3 direction, Ref<Object> target) const {
    Hit hit{point, -direction, Damage, nullptr, target, HitTypeOf(Type), DamageResponseWaitTime};
    if (Character) {
        hit.Damage *= Character->DamageMultiplier;
        hit.Attacker = Character->object();
        hit.isByPlayer = hit.Attacker->tag() == "Player";
    }
    return hit;
}

void BaseGun::Deliver(const Hit& hit) {
    const Ref<Object> bullet = Bullet ? Pools::Take(Bullet) : nullptr;
    const Ref<Projectile> projectile = bullet ? bullet->Get<Projectile>() : nullptr;
    // The hit travels with the bullet only if that has a Projectile; otherwise the target is told
    // at once, even when a bullet is shown.
    if (hit.Target && !projectile) hit.Target->Send(Msg::OnHit, hit);
    if (!bullet) return;

    const Vec3 muzzle = Origin();
    bullet->SetPose(muzzle, LookRotation(hit.Position - muzzle));
    if (projectile) projectile->Load(hit);
    if (SlowMotion::WantsBullets()) {
        SlowMotion::current->SlowmoCheck(hit, *bullet, Character, muzzle);
        if (bullet && !bullet->activeSelf()) Pools::Despawn(bullet);
    } else {
        bullet->SetActive(true);
    }
}

void BaseGun::FinishFrame() {
    // Without this floor, idle time would build up as owed shots and come out in one burst.
    fireWait_ = std::max(fireWait_, 0.0f);
    firesNextFrame_ = false;
    if (const Ref<Laser> laser = LaserOverwrite ? LaserOverwrite : laser_) {
        if (Character) laser->Alpha = Character->IsZooming() ? 1 : 0;
        const Ray ray = AimRay();
        const std::optional<RayHit> strike = Raycast(ray);
        laser->Setup(Origin(), strike ? strike->point : Origin() + Direction() * Distance);
    }
    // Cleared only after the laser is placed, because its AimRay call needs the same custom ray as
    // the shots.
    ray_.reset();
    additionalError_ = 0;
    errorMultiplier_ = 1;
}

// OnFire takes a delay and does not fit this signature, so FireShot loops over the listeners
// itself.
void BaseGun::Tell(void (IGunListener::*moment)()) {
    for (const Ref<IGunListener>& listener : listeners_) {
        if (listener) (*listener.*moment)();
    }
}

void BaseGun::NotifyRechamber() {
    Tell(&IGunListener::OnRechamber);
}
void BaseGun::NotifyEject() {
    Tell(&IGunListener::OnEject);
}

void BaseGun::NotifyPumpStart() {
    Tell(&IGunListener::OnPumpStart);
    PumpStarted();
}

void BaseGun::NotifyPump() {
    Tell(&IGunListener::OnPump);
    Pumped();
}

void BaseGun::NotifyMagazineLoadStart() {
    Tell(&IGunListener::OnMagazineLoadStart);
    MagazineLoadStarted();
}

void BaseGun::NotifyBulletLoadStart() {
    Tell(&IGunListener::OnBulletLoadStart);
    BulletLoadStarted();
}

}  // namespace zv::Kelvro
