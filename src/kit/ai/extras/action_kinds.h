#pragma once

#include "kit/actors/actor.h"
#include "kit/ai/extras/ai_actions.h"
#include "kit/grenades/buffs.h"
#include "kit/health/character_health.h"

namespace zv::Kelvro {

/// An action that takes no time.
class InstantAction : public AIAction {};

/// Sets the character on an enemy.
class AttackAction : public Behaviour<AttackAction, InstantAction> {
public:
    Aims aims() const override { return Aims::Enemy; }
    void Perform(const ActionTarget& target) override;
};

class HoldPositionAction : public Behaviour<HoldPositionAction, InstantAction> {
public:
    void Perform(const ActionTarget& target) override;
};

/// Has the motor throw a grenade, by its own animation.
class GrenadeAction : public Behaviour<GrenadeAction, InstantAction> {
public:
    /// A template to throw instead of the character's own.
    Ref<Object> Grenade;

    Aims aims() const override { return Aims::Enemy; }
    void Perform(const ActionTarget& target) override;
};

/// Shows an effect at the target.
class EffectAction : public Behaviour<EffectAction, InstantAction> {
public:
    Ref<Object> Effect;
    float Duration = 3;

    void Perform(const ActionTarget& target) override;
};

/// Switches on a shield that the character carries, for a while.
class ShieldAction : public Behaviour<ShieldAction, InstantAction> {
public:
    Ref<Object> Shield;
    float Duration = 6;

    bool IsWorthUsingOn(const Actor& self) const override;
    void Perform(const ActionTarget& target) override;
};

/// A gesture that does something for one ally.
class AnimatedActorAction : public AIAction {
public:
    Routine Animation;

    Aims aims() const override { return Aims::Ally; }
    const Routine* routine() const override { return &Animation; }
    void Perform(const ActionTarget& target) override;

protected:
    virtual void Apply(Actor& ally) = 0;
};

/// The same for every ally round the target.
class AnimatedAreaAction : public AnimatedActorAction {
public:
    float Radius = 8;

    void Perform(const ActionTarget& target) override;
};

/// The same for every ally round the character.
class AnimatedMassAction : public AnimatedAreaAction {
public:
    Aims aims() const override { return Aims::Self; }
};

/// Scales the damage that the character takes.
class ArmorBuff : public Behaviour<ArmorBuff, Buff> {
private:
    void Begin() override;
    void End() override;

    float original_ = 1;
};

template <class Reach>
class HealingAction : public Reach {
public:
    float Amount = 50;

    bool IsWorthUsingOn(const Actor& ally) const override { return ally.HealthFraction() < 1; }

private:
    void Apply(Actor& ally) override {
        if (const Ref<CharacterHealth> health = ally.object().Get<CharacterHealth>()) health->Heal(Amount);
    }
};

template <class Reach, class Kind>
class BuffingAction : public Reach {
public:
    float Multiplier;
    float Duration = 6;

    bool IsWorthUsingOn(const Actor& ally) const override { return static_cast<bool>(ally.Threat()); }

protected:
    explicit BuffingAction(float multiplier) : Multiplier(multiplier) {}

private:
    void Apply(Actor& ally) override {
        const Ref<Kind> buff = ally.object().GetOrAdd<Kind>();
        buff->Multiplier = Multiplier;
        buff->Duration = Duration;
        buff->Launch();
    }
};

class HealAction : public Behaviour<HealAction, HealingAction<AnimatedActorAction>> {};
class MassHealAction : public Behaviour<MassHealAction, HealingAction<AnimatedMassAction>> {};

class DamageBuffAction : public Behaviour<DamageBuffAction, BuffingAction<AnimatedActorAction, DamageBuff>> {
public:
    DamageBuffAction() : Behaviour(2) {}
};

class MassDamageBuffAction : public Behaviour<MassDamageBuffAction, BuffingAction<AnimatedMassAction, DamageBuff>> {
public:
    MassDamageBuffAction() : Behaviour(1.5f) {}
};

class MassArmorBuffAction : public Behaviour<MassArmorBuffAction, BuffingAction<AnimatedMassAction, ArmorBuff>> {
public:
    MassArmorBuffAction() : Behaviour(0.5f) {}
};

}  // namespace zv::Kelvro
