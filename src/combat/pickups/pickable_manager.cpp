/*
 * Turns every second offer into a delayed drop of a health kit, a weapon or nothing. Weapon
 * pickups still lying about are cleared before the wait, even if nothing is dropped in the end.
 */
#include "combat/pickups/pickable_manager.h"

#include "combat/pickups/weapon_pickable.h"

namespace zv::Pickables {

void PickableManager::generatePickable(Vec3 target, bool canHaveWeapon, bool canHaveHealth, int weaponProbability) {
    // The exchange returns the old value and flips the flag: from true, calls 1, 3 and 5 drop.
    if (std::exchange(shouldGivePickable, !shouldGivePickable)) {
        StartSequence(Drop(target, canHaveWeapon, canHaveHealth, weaponProbability));
    }
}

Sequence PickableManager::Drop(Vec3 position, bool canHaveWeapon, bool canHaveHealth, int weaponProbability) {
    removeOldPickables();
    co_await Seconds(delay);
    if (const Ref<Object> pickup = Choose(canHaveWeapon, canHaveHealth, weaponProbability)) {
        Instantiate(pickup, position, Quat());
    }
}

Ref<Object> PickableManager::Choose(bool canHaveWeapon, bool canHaveHealth, int weaponProbability) const {
    // One roll in four gives health; `weaponProbability` plays no part here.
    if (canHaveWeapon && canHaveHealth) return Random().Range(0, 4) == 1 ? healthKit : weaponPickable;
    if (canHaveHealth) return healthKit;
    // With a probability of 3, the rolls 3 to 9 give a weapon, which is 7 in 10.
    return canHaveWeapon && Random().Range(0, 10) >= weaponProbability ? weaponPickable : nullptr;
}

void PickableManager::GenerateWeaponPickUp(Vec3 position) const {
    if (weaponPickable) Instantiate(weaponPickable, position, Quat());
}

void PickableManager::removeOldPickables() {
    for (const Ref<WeaponPickable>& pickup : FindAll<WeaponPickable>()) Destroy(pickup->object());
}

}  // namespace zv::Pickables
