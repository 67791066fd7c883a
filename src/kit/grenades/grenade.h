#pragma once

#include <optional>
#include <vector>

#include "engine/audio/audio.h"
#include "engine/core/behaviour.h"

namespace zv::Kelvro {

class Actor;

/// A paint bomb. It flies by `GrenadePath::Step`, not by physics, so it lands where its preview said.
class Grenade : public Behaviour<Grenade> {
public:
    /// The template of the burst.
    Ref<Object> Explosion;
    std::vector<Sound> ExplosionSounds;
    float ExplosionRadius = 4.5f;
    float CenterDamage = 150;
    /// The share of its speed that it keeps in a bounce.
    float Bounciness = 0.3f;
    /// The fuse, in seconds.
    float Timer = 3;
    float ShakeDuration = 0.5f;
    float ShakeIntensity = 100;
    /// The template of the blast's outline, one metre across, shown from `PreviewTime` after activation.
    Ref<Object> ExplosionPreview;
    float PreviewTime = 0;

    bool IsActivated() const { return isActivated_; }
    Ref<Actor> Attacker() const { return attacker_; }

    /// Lights the fuse, now or after a delay.
    void Activate(Ref<Actor> attacker, float delay = 0);
    void Fly(Vec3 origin, Vec3 velocity, float gravity);
    /// The blast on one object; `fraction` is 1 at the centre and 0 at the rim.
    virtual void Apply(Object& target, Vec3 position, Vec3 normal, float fraction);
    void DisablePlayerGettingHit();

private:
    struct Flight {
        Vec3 position{0};
        Vec3 velocity{0};
        /// From the path to the hand that let go; it fades in flight.
        Vec3 offset{0};
        float gravity = 0;
    };

    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;

    void LightFuse();
    void MoveOn();
    void UpdatePreview();
    void explode();
    void ShowExplosion();
    void Blast(Collider& collider);

    Ref<Actor> attacker_;
    Ref<Object> preview_;
    std::optional<Flight> flight_;
    float activationDelay_ = 0;
    float fuse_ = 0;
    bool isActivated_ = false;
    bool hasExposedPlayer_ = false;
};

/// Does no damage, but blinds those it catches.
class SmokeGrenade : public Behaviour<SmokeGrenade, Grenade> {
public:
    float VisionMultiplier = 0.1f;
    float Duration = 6;

    SmokeGrenade() { CenterDamage = 0; }
    void Apply(Object& target, Vec3 position, Vec3 normal, float fraction) override;
};

/// Does no damage, but weakens the shots of those it catches.
class ToxicGrenade : public Behaviour<ToxicGrenade, Grenade> {
public:
    float DamageMultiplier = 0.5f;
    float Duration = 6;

    ToxicGrenade() { CenterDamage = 0; }
    void Apply(Object& target, Vec3 position, Vec3 normal, float fraction) override;
};

/// The grenades whose fuse is burning.
namespace GrenadeList {

void Register(Grenade& grenade);
void Unregister(Grenade& grenade);
const std::vector<Ref<Grenade>>& All();
int Count();
Ref<Grenade> Get(int index);

}  // namespace GrenadeList
}  // namespace zv::Kelvro
