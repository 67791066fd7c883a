#pragma once

#include "engine/core/behaviour.h"
#include "kit/actors/ai_base.h"
#include "kit/health/hit.h"
#include "kit/motor/melee.h"
#include "kit/motor/motor_listeners.h"

// Components that make a noise for rivals to hear. Their numbers are ranges in metres; 0 is silent.
namespace zv::Kelvro {

class Actor;

/// A fighter's shouts.
class AIAlerts : public Behaviour<AIAlerts, AIBase> {
public:
    float Alert = 10;
    float Fear = 10;
    float CopCall = 10;
    float BackupCall = 10;
    float CoverSwitch = 10;
    float Assault = 10;

private:
    void Receive(const Envelope& envelope) override;
    void Shout(float range);
};

/// The noises of a body.
class CharacterAlerts : public Behaviour<CharacterAlerts>,
                        public ICharacterPhysicsListener,
                        public ICharacterHealthListener {
public:
    float Step = 10;
    float Hurt = 10;
    float Death = 10;
    float Jump = 10;
    float Land = 10;
    float Resurrect = 10;

    void OnFootstep(Vec3 position) override;
    void OnLand() override { Broadcast(Land, false); }
    void OnJump() override { Broadcast(Jump, false); }
    void OnDead() override { Broadcast(Death, true); }
    void OnResurrect() override { Broadcast(Resurrect, false); }

private:
    void Receive(const Envelope& envelope) override;
    void Broadcast(float range, bool isHostile);
};

/// The noise of its object being struck, blamed on the attacker.
class HitAlerts : public Behaviour<HitAlerts> {
public:
    float Range = 0;

private:
    void Receive(const Envelope& envelope) override;
};

/// The noise of the melee weapon beside it.
class MeleeAlerts : public Behaviour<MeleeAlerts>, public IMeleeListener {
public:
    float Attack = 10;
    float Hit = 10;

    void OnMeleeAttack() override { Broadcast(Attack); }
    void OnMeleeHit() override { Broadcast(Hit); }
    void OnMeleeMoment() override {}

private:
    void Broadcast(float range) const;
};

/// A noise on demand, or whenever its object is switched on.
class Alert : public Behaviour<Alert> {
public:
    float Range = 20;
    bool AutoActivate = true;
    bool IsHostile = true;
    /// Blamed when the object is not an actor itself.
    Ref<Actor> Generator;

    void Activate();

private:
    void OnEnable() override;
};

}  // namespace zv::Kelvro
