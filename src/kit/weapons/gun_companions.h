/*
 * Defines three listeners that turn the events of IGunListener into sound, visible effects and
 * alerts. They share no state, so a gun can carry one without the others. A shot's delay holds
 * back its sound and its flash, but not its alert.
 */
#pragma once

#include <vector>

#include "engine/audio/audio.h"
#include "kit/weapons/base_gun.h"

// What a gun looks and sounds like. Each goes on the gun's own object.
namespace zv::Kelvro {

// Each list holds alternatives for one event, from which a single sound is picked per play.
class GunSounds : public Behaviour<GunSounds>, public IGunListener {
public:
    std::vector<Sound> Eject, Rechamber, Pump, Fire, EmptyFire, MagazineLoad, BulletLoad;

    void OnEject() override { Play(Eject); }
    void OnRechamber() override { Play(Rechamber); }
    void OnPump() override { Play(Pump); }
    void OnFire(float delay) override;
    void OnEmptyFire() override { Play(EmptyFire); }
    void OnMagazineLoadStart() override { Play(MagazineLoad); }
    void OnBulletLoad() override { Play(BulletLoad); }

private:
    void Play(const std::vector<Sound>& sounds) const;
};

// An event whose template is empty shows nothing.
class GunEffects : public Behaviour<GunEffects>, public IGunListener {
public:
    /// Templates. `Fire` is shown at the muzzle, the others at the gun.
    Ref<Object> Eject, Rechamber, Fire, Pump, EmptyFire;

    void OnEject() override { Show(Eject, object(), kEffectSeconds); }
    void OnRechamber() override { Show(Rechamber, object(), kEffectSeconds); }
    void OnPump() override { Show(Pump, object(), kEffectSeconds); }
    void OnFire(float delay) override;
    void OnEmptyFire() override { Show(EmptyFire, object(), kEmptyFireSeconds); }

private:
    // Upper limits: an effect that switches itself off sooner goes back to the pool sooner.
    static constexpr float kEffectSeconds = 4;
    static constexpr float kEmptyFireSeconds = 3;

    struct Shown {
        Ref<Object> effect;
        // In Time::now() seconds. An effect shown at 10 for 4 seconds has 14 here.
        float until = 0;
    };

    void OnCreate() override;
    void OnUpdate() override;
    void OnDisable() override;
    Sequence ShowFire(float delay);
    // Takes position and rotation from `at`, which is the muzzle for a shot and the gun otherwise.
    void Show(Ref<Object> effect, Object& at, float seconds);

    std::vector<Shown> shown_;
};

/// Lets rivals hear the gun. The numbers are ranges in metres.
class GunAlerts : public Behaviour<GunAlerts>, public IGunListener {
public:
    float Fire = 20;
    float EmptyFire = 20;
    // Shared by magazine loads, pumping, rechambering and ejecting. Loading a single bullet raises
    // no alert.
    float Reload = 10;

    void OnFire(float) override { Broadcast(Fire); }
    void OnEmptyFire() override { Broadcast(EmptyFire); }
    void OnMagazineLoadStart() override { Broadcast(Reload); }
    void OnPump() override { Broadcast(Reload); }
    void OnRechamber() override { Broadcast(Reload); }
    void OnEject() override { Broadcast(Reload); }

private:
    void Broadcast(float range) const;
};

}  // namespace zv::Kelvro
