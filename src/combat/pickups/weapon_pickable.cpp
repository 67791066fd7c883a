/*
 * Runs two kinds of gun pickup. `WeaponPickable` shows one random look, raises its event once when
 * the player touches it, and goes. `WeaponPickableAD` raises an offer instead and hides; if the
 * offer is accepted, the listener picks a weapon from the inventory and either lends or unlocks it
 * through the `DataHolder`.
 */
#include "combat/pickups/weapon_pickable.h"

#include "combat/pickups/touching.h"
#include "combat/player/weapon_changer.h"
#include "engine/render/material.h"
#include "engine/render/model.h"
#include "foundation/audio/sound_manager.h"
#include "foundation/catalogue/weapon_inventory.h"
#include "foundation/data_holder.h"

namespace zv::Pickables {
namespace {

constexpr float kOfferClickVolume = 0.75f;
constexpr float kOfferLingerSeconds = 0.5f;

void Polish(const std::vector<Ref<Model>>& models, const TexturePtr& skin, const TexturePtr& shine) {
    for (const Ref<Model>& model : models) {
        if (!model) continue;
        // A new material is made for each model, so other users of its old one keep their look.
        model->material = NewMaterialOfShader(kSphereMapShader, model->object().name());
        model->material->texture = skin;
        model->material->sphereMap = shine;
    }
}

void Lend(DataHolder& hub, const Weapons::ShootingWeapon& weapon) {
    // The hub stores a pointer, so the weapon must outlive the trial.
    hub.currentTrailWeapon = &weapon;
    hub.SetIsTrailWeaponInProgress(true);
    // Ties the trial to the level being played.
    hub.tiralBoughtForMultiplayerNo = hub.levelPlayedNo;
    hub.hasWatchedAdForTrial = true;
    hub.weaponInventory->ChangeActiveWeapon();
}

void Give(DataHolder& hub, const Weapons::ShootingWeapon& weapon) {
    hub.weaponInventory->UnlockWeapon(weapon.weaponPrefName, true);
    // The unlock above stands even when no player is there to switch guns.
    const Ref<Object> player = DataHolder::PlayerInGame();
    if (const auto changer = player ? player->Get<Vantor::WeaponChanger>() : nullptr) {
        changer->selectedChangeWeapon(weapon.weaponType);
    }
}

}  // namespace

void WeaponPickable::OnEnable() {
    // The countdown comes before the early return, so a pickup without looks goes away too.
    Destroy(object(), time);
    if (weapons.empty()) return;
    const int count = static_cast<int>(weapons.size());
    // The upper bound is exclusive: four looks give 1 to 3, and index 0 is used only when it is
    // alone.
    currentWeaponIndex = count > 1 ? Random().Range(1, count) : 0;
    for (const WeaponPickPack& variant : weapons) variant.holder->SetActive(false);

    const WeaponPickPack& currentWeapons = weapons[currentWeaponIndex];
    Polish(currentWeapons.renderers, currentWeapons.weaponTexture, mateliic);
    currentWeapons.holder->SetActive(true);
}

void WeaponPickable::OnTriggerEnter(Collider& other) {
    if (!BelongsTo(other) || std::exchange(isTaken_, true)) return;
    taken();
    Destroy(object(), kLingerSeconds);
}

std::vector<Ref<Model>>& PlayerWeaponPickable::ModelsOf(WeaponKind kind) {
    if (kind == WeaponKind::SNIPER) return sniper;
    if (kind == WeaponKind::PISTOL) return pistol;
    // Any kind not matched above falls to the rifles.
    return kind == WeaponKind::SHOTGUN ? shotgun : rifle;
}

void PlayerWeaponPickable::setupTexture(const WeaponPickPack& target, const TexturePtr& mateliic) {
    Polish(ModelsOf(target.weaponKind), target.weaponTexture, mateliic);
}

void WeaponPickableAD::OnEnable() {
    if (shouldDestroyAfterTime) Destroy(object(), time);
    // Without the hub there is no inventory to ask, and the offer stays.
    if (!DataHolder::instance) return;
    const Weapons::ShootingWeaponInventory& catalogue = *DataHolder::instance->weaponInventory;
    if (catalogue.IsEquippedWeaponIsOnlyLockedWeapon() || catalogue.IsAllWeaponsUnlocked()) Destroy(object());
}

void WeaponPickableAD::OnTriggerEnter(Collider& other) {
    if (!BelongsTo(other, playerTag)) return;
    if (SoundManager::instance) SoundManager::playsound(SoundManager::instance->buttonClick, kOfferClickVolume);
    onPlayerHitMe();
    // Hidden and not destroyed, because the acceptance may come later and needs this object.
    object().SetActive(false);
}

void WeaponPickableAD::Listener_UnlockSelectedWeapon() {
    // Scheduled first, so the pickup goes even when there is no hub or no weapon to give.
    Destroy(object(), kOfferLingerSeconds);
    if (!DataHolder::instance) return;
    DataHolder& hub = *DataHolder::instance;
    if (const Weapons::ShootingWeapon* weapon = hub.weaponInventory->GetRandomUnequippedWeapon_PriorityLocked()) {
        unlockOnTrail ? Lend(hub, *weapon) : Give(hub, *weapon);
    }
}

}  // namespace zv::Pickables
