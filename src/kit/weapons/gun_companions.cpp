/*
 * Answers a gun's events with sounds, pooled effects and alerts. Each effect that Show spawns is
 * listed in shown_, and OnUpdate returns it to the pool once it switches off or its time is up.
 * Disabling the object stops pending flashes and destroys what is still listed.
 */
#include "kit/weapons/gun_companions.h"

#include "engine/core/pools.h"
#include "foundation/settings/game_constants.h"
#include "kit/actors/actor.h"
#include "kit/actors/alerts.h"
#include "kit/common/effects.h"
#include "kit/motor/character_motor.h"

namespace zv::Kelvro {

void GunSounds::OnFire(float delay) {
    if (delay > 0) {
        CallAfter(delay, [this] { Play(Fire); });
    } else {
        Play(Fire);
    }
}

void GunSounds::Play(const std::vector<Sound>& sounds) const {
    PlayOneOf(sounds, object().position());
}

void GunEffects::OnCreate() {
    // Without a template Show and OnFire do nothing, so these events cost no spawn on a weak
    // device.
    if (GameConstants::isDeviceLowEnd()) Eject = Rechamber = Fire = nullptr;
}

void GunEffects::OnFire(float delay) {
    if (Fire) StartSequence(ShowFire(delay));
}

Sequence GunEffects::ShowFire(float delay) {
    if (delay > 0) co_await Seconds(delay);
    // Looked up after the wait, so the flash appears where the muzzle is by then.
    const Ref<BaseGun> gun = object().Get<BaseGun>();
    if (gun && gun->Aim) Show(Fire, *gun->Aim, kEffectSeconds);
}

void GunEffects::Show(Ref<Object> effect, Object& at, float seconds) {
    if (effect) shown_.push_back({Pools::Spawn(effect, at.position(), at.rotation(), at), Time::now() + seconds});
}

// An effect that has switched itself off goes back at once, so a fast gun needs a handful of puffs and not fifty.
void GunEffects::OnUpdate() {
    std::erase_if(shown_, [](const Shown& shown) {
        if (shown.effect && shown.effect->activeSelf() && Time::now() < shown.until) return false;
        Pools::Despawn(shown.effect);
        return true;
    });
}

void GunEffects::OnDisable() {
    // Stopped first, so that no delayed flash joins the list once it is emptied.
    StopSequences();
    for (const Shown& shown : std::exchange(shown_, {})) Destroy(shown.effect);
}

void GunAlerts::Broadcast(float range) const {
    const Ref<BaseGun> gun = object().Get<BaseGun>();
    // A gun without a character still alerts, with no actor named.
    const Ref<Actor> actor = gun && gun->Character ? gun->Character->object().Get<Actor>() : nullptr;
    Alerts::Broadcast(object().position(), range, true, actor, true);
}

}  // namespace zv::Kelvro
