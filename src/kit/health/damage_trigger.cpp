/*
 * Hurts whatever enters the volume and has an enabled health; a relative `Damage` of 0.25 takes 50
 * points from a `MaxHealth` of 200.
 */
#include "kit/health/damage_trigger.h"

#include "engine/physics/collider.h"
#include "kit/common/effects.h"
#include "kit/health/character_health.h"

namespace zv::Kelvro {

void DamageTrigger::OnTriggerEnter(Collider& other) {
    const Ref<CharacterHealth> health = CharacterHealth::Get(other.object());
    if (!health || (OnlyOnce && hasActed_)) return;
    // Reached only by a visitor with health, so others do not use up `OnlyOnce`.
    hasActed_ = true;
    health->Deal(Type == DamageType::Relative ? Damage * health->MaxHealth : Damage);
    PlayOneOf({Sound}, object().position());
}

}  // namespace zv::Kelvro
