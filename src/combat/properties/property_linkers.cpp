/*
 * Copies the level's figures into a fighter's health, guns and grenades when the components are
 * switched on. The values are copies, so a later change in the holder reaches a fighter only when
 * it is switched on again or a setup method is called. Health depends on whether the fighter has
 * player input, damage on its actor's side.
 */
#include "combat/properties/property_linkers.h"

#include "combat/properties/character_properties_holder.h"
#include "foundation/modes/mode_manager.h"
#include "kit/actors/actor.h"
#include "kit/control/third_person_input.h"
#include "kit/grenades/grenade.h"
#include "kit/health/character_health.h"
#include "kit/motor/character_motor.h"
#include "kit/weapons/character_inventory.h"
#include "kit/weapons/gun.h"

namespace zv::Vantor {
namespace {

using namespace Kelvro;

void SetDamage(const WeaponDescription& weapon, const CharacterPropertiesHolder& holder, int side) {
    // Each hand is looked up by its own gun's type, so a pair of different guns can get different
    // damage. Empty hands and items that are not guns are passed over.
    for (const Ref<Object>& item : {weapon.RightItem, weapon.LeftItem}) {
        if (const Ref<Gun> gun = item ? item->Get<Gun>() : nullptr) gun->Damage = holder.getDamage(gun->Type, side);
    }
}

}  // namespace

void CharacterHealthLinker::CharacterPropertiesLinker::setupHealth() {
    const Ref<CharacterPropertiesHolder> holder = Find<CharacterPropertiesHolder>();
    const Ref<CharacterHealth> health = object().Get<CharacterHealth>();
    if (!holder || !health || !object().Get<Actor>()) return;
    // Both values are set together, so the fighter is at full health each time it is switched on.
    // Anyone without ThirdPersonInput gets the enemies' figure, whatever its side.
    health->Health = health->MaxHealth = object().Get<ThirdPersonInput>() ? holder->playerHealth : holder->aiHealth;
}

void CharacterWeaponPropertiesLinker::OnEnable() {
    setupWeaponDamage();
    setupGrenadeDamage();
}

void CharacterWeaponPropertiesLinker::setupWeaponDamage() {
    const Ref<CharacterPropertiesHolder> holder = Find<CharacterPropertiesHolder>();
    const Ref<Actor> actor = object().Get<Actor>();
    const Ref<CharacterMotor> motor = object().Get<CharacterMotor>();
    if (!holder || !actor || !motor) return;
    if (const Ref<CharacterInventory> inventory = object().Get<CharacterInventory>()) {
        for (const WeaponDescription& weapon : inventory->Weapons) {
            if (!weapon.isMelleWeapon) SetDamage(weapon, *holder, actor->Side);
        }
    }
    // The weapon in hand is set as well, since it need not be in the inventory and a fighter may
    // have no inventory at all. No melee check is needed for items without a Gun.
    SetDamage(motor->Weapon, *holder, actor->Side);
}

void CharacterWeaponPropertiesLinker::setupGrenadeDamage() {
    const Ref<CharacterPropertiesHolder> holder = Find<CharacterPropertiesHolder>();
    if (!holder) return Log::Error("f");
    const Ref<Actor> actor = object().Get<Actor>();
    const Ref<CharacterMotor> motor = object().Get<CharacterMotor>();
    if (!actor || !motor) return;
    for (const Ref<Object>& item : {motor->Grenade.Left, motor->Grenade.Right}) {
        const Ref<Grenade> grenade = item ? item->Get<Grenade>() : nullptr;
        // With the holder's starting values an enemy's grenade gets 30 and the player's 100.
        if (grenade) grenade->CenterDamage = holder->GrenadeDamage(actor->Side);
    }
}

Sequence CharacterWeaponPropertiesLinker::Detach() {
    // The parent is left in place until the end of the frame, so nothing is moved in the hierarchy
    // while the fighter is still starting.
    co_await EndOfFrame();
    const Ref<Actor> actor = object().Get<Actor>();
    // On a roof top or in flag protection the player stays a child of its parent and moves with
    // it. Everyone else is set free.
    const bool ridesAlong =
        actor && actor->Side == kPlayerSide && IsRunning(ModeKind::RoofTop, ModeKind::FlagProtection);
    if (!ridesAlong && object().parent()) object().SetParent(nullptr);
}

}  // namespace zv::Vantor
