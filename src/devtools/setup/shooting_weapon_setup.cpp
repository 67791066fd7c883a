/*
 * Hangs copies of template items on bones of `target`, found by name, and records the copies where
 * the character looks for them. `setupWeapons` makes room in the inventory, and `addNewWeapon`
 * fills that room slot by slot through the shared `inventory` and `oldIndex`. Grenades and the
 * enemy's rifle skip the inventory and go straight into the motor.
 */
#include "devtools/setup/shooting_weapon_setup.h"

#include "devtools/setup/bone_search.h"
#include "kit/motor/character_motor.h"
#include "kit/weapons/character_inventory.h"

namespace zv::EditorSetup {

using namespace Kelvro;

void ShootingWeaponSetup::setupWeapons() {
    if (!target || editorWeaponDetail.empty()) return;
    inventory = target->Get<CharacterInventory>();
    if (!inventory) return;

    // The size has to be read before the list grows, as it is the index of the first new slot.
    // With 2 weapons held and 3 details, the list grows to 5 and slots 2, 3 and 4 are filled.
    oldIndex = static_cast<int>(inventory->Weapons.size());
    inventory->Weapons.resize(inventory->Weapons.size() + editorWeaponDetail.size());
    for (const EditorWeaponDetail& detail : editorWeaponDetail) addNewWeapon(detail);
}

void ShootingWeaponSetup::addNewWeapon(const EditorWeaponDetail& detail) {
    const WeaponDescription& source = detail.description;
    WeaponDescription& slot = inventory->Weapons.at(oldIndex++);
    slot.LeftHolster = AddObject(source.LeftHolster, detail.leftHolderBoneName);
    slot.RightHolster = AddObject(source.RightHolster, detail.righHolderBoneName);
    slot.LeftItem = AddObject(source.LeftItem, detail.leftBoneName);
    slot.RightItem = AddObject(source.RightItem, detail.righBoneName);
    slot.PreferSwapping = source.PreferSwapping;
    slot.IsDualWielding = source.IsDualWielding;
    slot.isMelleWeapon = source.isMelleWeapon;
    slot.IsHeavy = source.IsHeavy;
    slot.PreventArmLowering = source.PreventArmLowering;
    slot.PreventClimbing = source.PreventClimbing;
    slot.PreventCovers = source.PreventCovers;
    slot.Aiming = source.Aiming;
}

// Without a motor nothing is copied, so the character's own set-up comes first.
void ShootingWeaponSetup::addGrenade() {
    const Ref<CharacterMotor> motor = target->Get<CharacterMotor>();
    if (!motor) return;
    motor->Grenade.Left = AddObject(grenade.LeftItem, "rig:LeftHand");
    motor->Grenade.Right = AddObject(grenade.RightItem, "rig:RightHand");
}

void ShootingWeaponSetup::addNpcRifle() {
    const Ref<CharacterMotor> motor = target->Get<CharacterMotor>();
    if (!motor) return;
    motor->Weapon.LeftItem = AddObject(enemyWeaponDetail.LeftItem, "rig:LeftHand");
    motor->Weapon.RightItem = AddObject(enemyWeaponDetail.RightItem, "rig:RightHand");
}

Ref<Object> ShootingWeaponSetup::AddObject(Ref<Object> original, std::string_view boneName) const {
    if (!original) return nullptr;
    const Ref<Object> copy = Instantiate(original, SearchHierarchyForBone(target, boneName));
    // The template's world pose becomes the copy's pose relative to the bone: a template at (0.1,
    // 0, 0) gives a copy 0.1 along the bone's x axis.
    copy->SetLocalPose(original->position(), original->rotation());
    return copy;
}

}  // namespace zv::EditorSetup
