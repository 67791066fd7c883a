/*
 * Heals the root object of whatever collider touches the kit, then removes the kit after a short
 * delay.
 */
#include "combat/pickups/health_kit.h"

#include "combat/pickups/touching.h"
#include "foundation/audio/sound_manager.h"
#include "kit/health/character_health.h"

namespace zv::Pickables {

void HealthKit::OnTriggerEnter(Collider& other) {
    // The owner is tested first, so another object's touch does not use up the kit.
    if (!BelongsTo(other) || std::exchange(isTaken_, true)) return;
    Object& player = other.object().root();
    if (const auto health = player.Get<Kelvro::CharacterHealth>()) health->heal(percentage);
    if (healVFx) Instantiate(healVFx, object().position(), healVFx->rotation(), player);
    if (healSFX) SoundManager::playsound(healSFX);
    Destroy(object(), kLingerSeconds);
}

}  // namespace zv::Pickables
