#pragma once

#include <optional>

#include "kit/actors/ai_messages.h"
#include "kit/ai/parts/ai_item_base.h"
#include "kit/motor/motor_listeners.h"

namespace zv::Kelvro {

/// The rhythm of fire in the open, in seconds.
struct Bursts {
    float Wait = 0.25f;
    float Duration = 1;

    float CycleDuration() const { return Wait + Duration; }
};

/// The rhythm of fire from a cover: hide, come out, fire, go back.
struct CoverBursts {
    float Wait = 1;
    float Duration = 0.9f;
    float IntroDuration = 0.35f;
    float OutroDuration = 0.35f;

    float PeekDuration() const { return IntroDuration + Duration + OutroDuration; }
    float CycleDuration() const { return Wait + PeekDuration(); }
};

/// Equips a gun, raises it, fires it in bursts and reloads it.
class Shooter : public AIItemBase, public ICharacterCoverListener {
public:
    WeaponType AutoFindType = WeaponType::Pistol;
    /// Keeps the gun raised whenever it is out of cover.
    bool AlwaysAim = false;
    Kelvro::Bursts Bursts;
    Kelvro::CoverBursts CoverBursts;

    bool IsFiring() const { return isFiring_; }

    void ToArm();
    void ToDisarm();
    void ToOpenFire();
    void ToCloseFire() { isFiring_ = false; }
    void ToStartAiming() { isAiming_ = true; }
    void ToStopAiming() { isFiring_ = isAiming_ = false; }

    void OnEnterCover(Cover&) override { RestartCycle(); }
    void OnLeaveCover() override { RestartCycle(); }

protected:
    void OnEnable() override;
    void OnUpdate() override;
    void Receive(const Envelope& envelope) override;

private:
    void RestartCycle();
    void KeepLoaded(const BaseGun& gun);
    void Reload();
    bool IsLineOfFireBlocked() const;
    void EndCycle(const BaseGun& gun, float length);
    void RunCycle(const BaseGun& gun);

    bool isFiring_ = false;
    bool isAiming_ = false;
    bool isReloading_ = false;
    std::optional<Vec3> aim_;
    float fireCycle_ = 0;
    /// Set during a burst.
    std::optional<int> bulletCountAtStart_;
    int burstBulletCount_ = 0;
    Ref<const BaseGun> gunBurstsWereCalculatedFor_;
};

/// The shooter of a freely roaming fighter, which the freeze power-up switches off.
class AIFire : public Behaviour<AIFire, Shooter> {};

}  // namespace zv::Kelvro
