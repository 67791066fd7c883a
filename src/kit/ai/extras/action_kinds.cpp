/*
 * Holds what each special action does once its target is settled: send a message, call the motor,
 * show an effect, switch an object or reach allies. The animated kinds differ only in whom they
 * pass to Apply, which a subclass supplies.
 */
#include "kit/ai/extras/action_kinds.h"

#include "kit/actors/ai_messages.h"
#include "kit/actors/ai_util.h"
#include "kit/common/effects.h"
#include "kit/common/scratch.h"
#include "kit/motor/character_motor.h"

namespace zv::Kelvro {

void AttackAction::Perform(const ActionTarget& target) {
    Message(Msg::ToAttack, target.actor);
}

void HoldPositionAction::Perform(const ActionTarget& target) {
    Message(Msg::ToHoldPosition, target.position);
}

void GrenadeAction::Perform(const ActionTarget& target) {
    object().Get<CharacterMotor>()->InputThrowGrenade(target.position, Grenade);
}

void EffectAction::Perform(const ActionTarget& target) {
    ShowEffect(Effect, target.position, Duration);
}

bool ShieldAction::IsWorthUsingOn(const Actor& self) const {
    // A shield that is already up makes the action not worth using.
    return self.Threat() && Shield && !Shield->activeSelf();
}

void ShieldAction::Perform(const ActionTarget&) {
    if (!Shield) return;
    Shield->SetActive(true);
    // The callback holds its own reference and tests it, since the shield may be destroyed before
    // Duration has passed.
    CallAfter(Duration, [shield = Shield] {
        if (shield) shield->SetActive(false);
    });
}

void AnimatedActorAction::Perform(const ActionTarget& target) {
    // The target may have died or vanished since it was chosen.
    if (target.actor && target.actor->IsAlive()) Apply(*target.actor);
}

void AnimatedAreaAction::Perform(const ActionTarget& target) {
    Scratch<Ref<Actor>> actors;
    AIUtil::FindActors(*actors, target.position, Radius);
    for (const Ref<Actor>& actor : *actors) {
        if (actor->Side == object().Get<Actor>()->Side) Apply(*actor);
    }
}

void ArmorBuff::Begin() {
    if (const Ref<CharacterHealth> health = object().Get<CharacterHealth>()) {
        // Stores the old multiplier while writing the scaled one: 0.8 with a Multiplier of 0.5
        // becomes 0.4, and End puts 0.8 back. Restoring a stored value also works for a Multiplier
        // of 0, which division could not undo.
        original_ = std::exchange(health->DamageMultiplier, health->DamageMultiplier * Multiplier);
    }
}

void ArmorBuff::End() {
    if (const Ref<CharacterHealth> health = object().Get<CharacterHealth>()) health->DamageMultiplier = original_;
}

}  // namespace zv::Kelvro
