#pragma once

#include <vector>

#include "engine/audio/audio.h"
#include "engine/core/behaviour.h"
#include "kit/weapons/weapon_description.h"

namespace zv::Kelvro {

class CharacterMotor;

/// A component beside a melee weapon that wants to hear its swings.
class IMeleeListener {
public:
    virtual void OnMeleeAttack() = 0;
    virtual void OnMeleeHit() = 0;
    virtual void OnMeleeMoment() = 0;
};

/// A melee weapon as the motor drives it.
class BaseMelee : public Component {
public:
    WeaponType Type = WeaponType::Fist;
    /// Set by the motor that holds the weapon.
    Ref<CharacterMotor> Character;

    /// Whether an attack may start.
    virtual bool Request() = 0;
    virtual void Begin() = 0;
    virtual void End() = 0;
    /// Between these two the weapon strikes what it meets.
    virtual void BeginScan() = 0;
    virtual void EndScan() = 0;
    virtual void Moment() = 0;
};

/// The right hand's melee weapon, else the left hand's.
Ref<BaseMelee> LeadingMelee(const WeaponDescription& weapon);

/// Strikes whatever enters the trigger on its object during a swing, each thing once.
class Melee : public Behaviour<Melee, BaseMelee> {
public:
    float Damage = 20;
    float Cooldown = 0.5f;
    float DamageResponseWaitTime = 0;

    bool Request() override { return !isAttacking_ && cooldown_ <= 0; }
    void Begin() override;
    void End() override;
    void BeginScan() override;
    void EndScan() override { SetScanning(false); }
    void Moment() override;

private:
    void OnStart() override;
    void OnUpdate() override;
    void OnTriggerEnter(Collider& other) override;

    void SetScanning(bool scanning);
    void Strike(Object& target, const Collider& collider);

    std::vector<Ref<IMeleeListener>> listeners_;
    std::vector<Ref<Object>> struck_;
    float cooldown_ = 0;
    bool isAttacking_ = false;
    bool isScanning_ = false;
};

/// Marks a trigger that stops shots from its front, and that blows pass by.
class BulletShield : public Behaviour<BulletShield> {
public:
    /// The enabled shield on that very object.
    static Ref<BulletShield> Get(const Object& object);
};

/// Shows an effect at each moment of the melee weapon beside it.
class MeleeEffects : public Behaviour<MeleeEffects>, public IMeleeListener {
public:
    Ref<Object> Attack;
    Ref<Object> Hit;
    Ref<Object> Moment;

    void OnMeleeAttack() override { Show(Attack); }
    void OnMeleeHit() override { Show(Hit); }
    void OnMeleeMoment() override { Show(Moment); }

private:
    void OnDisable() override;
    void Show(Ref<Object> effect);

    std::vector<Ref<Object>> shown_;
};

/// Plays a sound at each moment of the melee weapon beside it.
class MeleeSounds : public Behaviour<MeleeSounds>, public IMeleeListener {
public:
    std::vector<Sound> Attack;
    std::vector<Sound> Hit;
    std::vector<Sound> Moment;

    void OnMeleeAttack() override { Play(Attack); }
    void OnMeleeHit() override { Play(Hit); }
    void OnMeleeMoment() override { Play(Moment); }

private:
    void Play(const std::vector<Sound>& sounds);
};

}  // namespace zv::Kelvro
