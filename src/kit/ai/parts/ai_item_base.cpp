/*
 * Puts a gun or tool from the character's inventory into the motor, or puts it away. The Equip
 * forms differ in the tests they hand to EquipBest, which copies what Choose finds into
 * motor.Weapon or else keeps what is there. Unequipping clears only IsEquipped, so a later Equip
 * can still fall back on the same weapon.
 */
#include "kit/ai/parts/ai_item_base.h"

#include "kit/actors/actor.h"
#include "kit/motor/character_motor.h"
#include "kit/weapons/base_gun.h"
#include "kit/weapons/character_inventory.h"

namespace zv::Kelvro {
namespace {

bool IsGun(const WeaponDescription& weapon) {
    return static_cast<bool>(weapon.Gun());
}

// IsGun has to come first, since it guards the dereference of Gun().
bool IsGunOf(const WeaponDescription& weapon, WeaponType type) {
    return IsGun(weapon) && weapon.Gun()->Type == type;
}

}  // namespace

void AIItemBase::OnCreate() {
    actor_ = object().Get<Actor>();
    motor_ = object().Get<CharacterMotor>();
}

bool AIItemBase::Equip(CharacterMotor& motor, WeaponType type) {
    return EquipBest(
        motor, [type](const WeaponDescription& weapon) { return IsGunOf(weapon, type); }, IsGun);
}

bool AIItemBase::Equip(CharacterMotor& motor, ToolType type) {
    const Test isTool = [type](const WeaponDescription& item) { return item.ToolType() == type; };
    return EquipBest(motor, isTool, isTool);
}

bool AIItemBase::EquipWeapon(CharacterMotor& motor) {
    return EquipBest(motor, IsGun, IsGun);
}

void AIItemBase::Unequip(CharacterMotor& motor, WeaponType type) {
    UnequipIf(motor, IsGunOf(motor.Weapon, type));
}

void AIItemBase::Unequip(CharacterMotor& motor, ToolType type) {
    UnequipIf(motor, motor.Weapon.ToolType() == type);
}

void AIItemBase::UnequipWeapon(CharacterMotor& motor) {
    UnequipIf(motor, IsGun(motor.Weapon));
}

bool AIItemBase::EquipBest(CharacterMotor& motor, const Test& preferred, const Test& acceptable) {
    if (!running()) return false;
    // Finding nothing is not yet a failure: a weapon already in the motor that passes the
    // acceptable test is raised again.
    if (const WeaponDescription* choice = Choose(preferred, acceptable)) {
        motor.Weapon = *choice;
    } else if (!acceptable(motor.Weapon)) {
        return false;
    }
    motor.IsEquipped = true;
    return true;
}

const WeaponDescription* AIItemBase::Choose(const Test& preferred, const Test& acceptable) const {
    const Ref<CharacterInventory> inventory = object().Get<CharacterInventory>();
    if (!inventory || InventoryUsage == InventoryUsage::none) return nullptr;
    const std::vector<WeaponDescription>& items = inventory->Weapons;
    if (InventoryUsage == InventoryUsage::index) {
        // With 3 items, indexes 0 to 2 pick one, while -1 or 3 gives null.
        return InventoryIndex >= 0 && InventoryIndex < std::ssize(items) ? &items[InventoryIndex] : nullptr;
    }
    // The whole list is searched for the preferred kind first, so a gun of the wanted type in slot
    // 2 beats another gun in slot 0.
    auto found = std::ranges::find_if(items, preferred);
    if (found == items.end()) found = std::ranges::find_if(items, acceptable);
    return found == items.end() ? nullptr : &*found;
}

void AIItemBase::UnequipIf(CharacterMotor& motor, bool isOfKind) {
    if (running() && isOfKind) motor.IsEquipped = false;
}

}  // namespace zv::Kelvro
