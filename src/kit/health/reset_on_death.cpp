/*
 * Remembers the starting pose and restores it after a death, unless a resurrection cancels the
 * pending reset first.
 */
#include "kit/health/reset_on_death.h"

#include "kit/health/character_health.h"

namespace zv::Kelvro {

void ResetOnDeath::OnStart() {
    startPosition_ = object().position();
    startRotation_ = object().rotation();
}

void ResetOnDeath::Reset() {
    object().SetPose(startPosition_, startRotation_);
    // `Heal`, not `heal`: only the former brings back the dead.
    if (const Ref<CharacterHealth> health = object().Get<CharacterHealth>()) health->Heal(health->MaxHealth);
}

}  // namespace zv::Kelvro
