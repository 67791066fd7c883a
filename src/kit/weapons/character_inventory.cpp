/*
 * Sets the starting visibility of a character's weapons, holsters and shields once, at creation,
 * from what the motor holds at that moment. The motor's Weapon and IsEquipped must be set by then.
 */
#include "kit/weapons/character_inventory.h"

#include "kit/motor/character_motor.h"
#include "kit/weapons/base_gun.h"

namespace zv::Kelvro {
namespace {

void HideUnless(const Ref<Object>& item, const Ref<Object>& inUse) {
    if (item && item != inUse) item->SetActive(false);
}

/// Long guns would bristle all over the body, so only small arms are seen in their holsters.
bool ShowsInHolster(const WeaponDescription& weapon) {
    const Ref<BaseGun> gun = weapon.Gun();
    return (gun && gun->Type == WeaponType::Pistol) || weapon.RightMelee();
}

}  // namespace

void CharacterInventory::OnCreate() {
    const Ref<CharacterMotor> motor = object().Get<CharacterMotor>();
    // With no motor or nothing equipped this stays empty, and the HideUnless calls below then hide
    // each item they are given.
    const WeaponDescription held = motor && motor->IsEquipped ? motor->Weapon : WeaponDescription{};
    for (const WeaponDescription& weapon : Weapons) {
        HideUnless(weapon.RightItem, weapon.RightHolster ? nullptr : held.RightItem);
        // The held weapon's holster keeps the state it already has.
        if (weapon.RightHolster && weapon.RightItem != held.RightItem) {
            weapon.RightHolster->SetActive(ShowsInHolster(weapon));
        }
        HideUnless(weapon.LeftItem, held.LeftItem);
        HideUnless(weapon.LeftHolster, held.LeftHolster);
        HideUnless(weapon.Shield, held.Shield);
    }
}

}  // namespace zv::Kelvro
