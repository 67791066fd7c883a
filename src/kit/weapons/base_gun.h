#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "kit/camera/crosshair_settings.h"
#include "kit/health/hit.h"
#include "kit/weapons/weapon_description.h"

namespace zv {
struct RayHit;
}

namespace zv::Kelvro {

class CharacterMotor;
class Laser;

/// A component beside a gun that wants to hear what it does. The gun collects them when it is created.
class IGunListener {
public:
    virtual void OnEject() {}
    virtual void OnRechamber() {}
    virtual void OnPump() {}
    /// A long frame fires several shots at once; `delay` spreads them out again.
    virtual void OnFire(float /*delay*/) {}
    virtual void OnEmptyFire() {}
    virtual void OnBulletLoad() {}
    virtual void OnFullyLoaded() {}
    virtual void OnBulletLoadStart() {}
    virtual void OnPumpStart() {}
    virtual void OnMagazineLoadStart() {}
};

struct GunRecoilSettings {
    float Vertical = 1.5f;
    float Horizontal = 0.25f;
    float RecoveryRate = 1;
    float ShakeIntensity = 1;
    float ShakeTime = 0.25f;
};

/// Where the supporting hand holds a gun in particular poses.
struct HandOverwrite {
    Ref<Object> Aim;
    Ref<Object> Crouch;
    Ref<Object> LowCover;
    Ref<Object> TallCover;
};

/// Turns the motor's commands into shots at the gun's rate. What it is loaded with is up to the derived class.
class BaseGun : public Component {
public:
    /// After the motors, which aim it.
    static constexpr int kUpdateOrder = 100;

    WEAPONMESH weaponMesh{};
    WeaponType Type = WeaponType::Pistol;
    std::string Name = "Gun";
    /// Degrees of view that the scope takes away.
    float Zoom = 30;
    ui::Sprite Scope;
    /// Shots a second.
    float Rate = 7;
    int BulletsPerShot = 1;
    bool ConsumeSingleBulletPerShot = true;
    float Distance = 50;
    float Damage = 10;
    /// The spread, in degrees.
    float Error = 0;
    bool AutoReload = false;
    bool ReloadWithMagazines = true;
    bool CanInterruptBulletLoad = true;
    bool PumpAfterFinalLoad = false;
    bool PumpAfterBulletLoad = false;
    bool PumpAfterFire = false;
    bool FireOnMobileAim = true;
    bool LaserOnlyOnZoom = true;
    /// The muzzle; the gun's own object when unset.
    Ref<Object> Aim;
    Ref<Object> LeftHandDefault;
    HandOverwrite LeftHandOverwrite;
    /// The template of the pooled ball that carries a hit. Without one, hits land at once.
    Ref<Object> Bullet;
    float DamageResponseWaitTime = 1;
    bool UseCustomCrosshair = false;
    CrosshairSettings CustomCrosshair;
    GunRecoilSettings Recoil;
    Ref<Laser> LaserOverwrite;
    /// Set by the motor that holds the gun.
    Ref<CharacterMotor> Character;

    Event<> MagazineLoadStarted, FullyLoaded, BulletLoadStarted, BulletLoaded, PumpStarted, Pumped;
    Event<> Fired, EmptyFire, FireStarted, FireStopped;
    /// A shot of this gun has struck something.
    Event<const Hit&> SuccessfulyHit;

    virtual int LoadedBulletsLeft() const = 0;
    virtual bool IsFullyLoaded() const = 0;
    virtual float LoadPercentage() const = 0;
    virtual bool CanLoad() const = 0;
    // These two say whether anything was loaded.
    virtual bool LoadMagazine() = 0;
    virtual bool LoadBullet() = 0;
    virtual void Consume() = 0;

    Vec3 Origin() const;
    Vec3 Direction() const;
    bool HasCustomRay() const { return ray_ && ray_->frame == Time::frame(); }
    /// The line of this frame's shots, before the spread.
    Ray AimRay() const;
    bool IsAllowed() const { return isAllowed_; }
    bool HasJustFired() const { return hasJustFired_; }

    void FireWhenReady() { wantsToFire_ = true; }
    void CancelFire() { wantsToFire_ = false; }
    void TryFireNow() { firesNextFrame_ = true; }
    void ToUse() { TryFireNow(); }
    void Allow(bool allowed) { isAllowed_ = allowed; }
    /// The first call of a frame holds, so the player's camera, which asks early, wins over the arms.
    void SetupRaycastThisFrame(Vec3 origin, Vec3 target);
    void AddErrorThisFrame(float degrees) { additionalError_ += degrees; }
    void SetBaseErrorMultiplierThisFrame(float multiplier) { errorMultiplier_ = multiplier; }
    void IgnoreSelf(bool ignore = true) { ignoresSelf_ = ignore; }
    /// Refuses shots that would strike an actor of that side.
    void SetFireCondition(int side) { sparedSide_ = side; }
    void CancelFireCondition() { sparedSide_.reset(); }
    /// Runs this frame's update now, unless it has run.
    void UpdateManually();

    Ref<Object> FindCurrentAimedTarget() const;
    /// The living character under the aim.
    Ref<Object> FindCurrentAimedHealthTarget() const;

    // Moments of the character's animations.
    void NotifyRechamber();
    void NotifyEject();
    void NotifyPumpStart();
    void NotifyPump();
    void NotifyMagazineLoadStart();
    void NotifyBulletLoadStart();

protected:
    void OnCreate() override;
    void OnLateUpdate() override;
    void Tell(void (IGunListener::*moment)());

private:
    struct CustomRay {
        Vec3 origin{0};
        Vec3 target{0};
        std::uint64_t frame = 0;
    };

    void Frame();
    void ReportTrigger();
    Ref<CharacterMotor> CoverOpponent() const;
    void FireDueShots();
    void FireShot(float delay);
    bool fire(bool consume);
    Hit BuildHit(Vec3 point, Vec3 direction, Ref<Object> target) const;
    void Deliver(const Hit& hit);
    void FinishFrame();
    Ref<Laser> FindLaser() const;

    Vec3 Spread(Vec3 direction) const;
    std::optional<RayHit> Raycast(const Ray& ray) const;
    bool CanStrike(const RayHit& hit) const;
    bool IsFriend(Object& struck) const;

    std::vector<Ref<IGunListener>> listeners_;
    Ref<Laser> laser_;
    std::optional<CustomRay> ray_;
    std::optional<int> sparedSide_;
    std::optional<std::uint64_t> updatedFrame_;
    /// Below 0 the next shot is due.
    float fireWait_ = 0;
    float additionalError_ = 0;
    float errorMultiplier_ = 1;
    bool wantsToFire_ = false;
    bool firesNextFrame_ = false;
    bool isAllowed_ = false;
    bool wasFiring_ = false;
    bool hasJustFired_ = false;
    bool ignoresSelf_ = true;
};

}  // namespace zv::Kelvro
