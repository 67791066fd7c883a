/*
 * Sets up a target character after the model of an origin, pairing their objects by name. One tool
 * walks the origin's tree and copies what is switched on and which material is worn. The other
 * moves the held weapons over to the target's hands and then fills its inventory, either with the
 * origin's whole list or with one new weapon.
 */
#include "devtools/setup/copy_character.h"

#include "devtools/setup/bone_search.h"
#include "engine/render/model.h"
#include "kit/motor/character_motor.h"
#include "kit/weapons/character_inventory.h"

namespace zv::EditorSetup {

using namespace Kelvro;

void CopyCharacter::setupCharacter() {
    if (!OriginCharacter || !targetCharacter) return Log::Error("Origin or target missing");
    // Starts with the children, so the origin's own active state and material are not copied.
    IterateChildren(*OriginCharacter, true);
}

void CopyCharacter::IterateChildren(const Object& parent, bool recursive) const {
    for (const Object* child : parent.children()) {
        DoIterate(*child);
        if (recursive) IterateChildren(*child, true);
    }
}

void CopyCharacter::DoIterate(const Object& original) const {
    activationCopy(original);
    copyMaterial(original);
}

void CopyCharacter::activationCopy(const Object& original) const {
    // The search stops at the first match. If the origin has several objects of one name, they all
    // write to the same target object and the last one visited wins.
    if (const Ref<Object> match = SearchHierarchyForBone(targetCharacter, original.name())) {
        match->SetActive(original.activeSelf());
    }
}

void CopyCharacter::copyMaterial(const Object& original) const {
    const Ref<Object> match = SearchHierarchyForBone(targetCharacter, original.name());
    const Ref<Model> from = original.Get<Model>();
    const Ref<Model> to = match ? match->Get<Model>() : nullptr;
    // A model that deforms and one that does not never exchange materials, even under the same
    // name.
    if (from && to && from->deforms() == to->deforms()) to->material = from->material;
}

void CopyLeftRightWeaponWithSettings::copy() {
    const Ref<Object> left =
        MoveOver("LeftHandHolder", isForSpecificWeapon ? weaponLeftParentBoneName : "rig:LeftHand");
    const Ref<Object> right =
        MoveOver("RightHandHolder", isForSpecificWeapon ? weaponRightParentBoneName : "rig:RightHand");
    if (!isForSpecificWeapon) {
        TakeInventory();
    } else if (const Ref<CharacterInventory> inventory = targetCharacter->Get<CharacterInventory>()) {
        // Added behind the weapons that the target already has, whereas TakeInventory replaces the
        // list.
        WeaponDescription& weapon = inventory->Weapons.emplace_back();
        weapon.weaponMesh = weaponToCopyMesh;
        weapon.RightItem = right;
        weapon.LeftItem = left;
        weapon.weaponIcon = weaponToCopyHudIcon;
        weapon.PreferSwapping = true;
    }
}

Ref<Object> CopyLeftRightWeaponWithSettings::MoveOver(std::string_view holderName, std::string_view boneName) const {
    Ref<Object> item = SearchHierarchyForBone(OriginCharacter, holderName);
    // The weapon is looked for inside the holder only, so the same name in the other hand is not
    // picked up. A missing holder gives null, which the search passes on.
    if (isForSpecificWeapon) item = SearchHierarchyForBone(item, weaponToCopyName);
    const Ref<Object> bone = SearchHierarchyForBone(targetCharacter, boneName);
    if (item && bone) {
        // A new parent can change the local scale, so it is put back afterwards and the item is
        // sized relative to its new bone.
        const Vec3 scale = item->localScale();
        item->SetParent(bone);
        item->SetLocalScale(scale);
    }
    return item;
}

void CopyLeftRightWeaponWithSettings::TakeInventory() const {
    const Ref<CharacterInventory> from = OriginCharacter->Get<CharacterInventory>();
    const Ref<CharacterInventory> to = targetCharacter->Get<CharacterInventory>();
    // The items were moved and not cloned, so the copied descriptions still refer to the objects
    // now in the target's hands.
    if (from && to) to->Weapons = from->Weapons;
    if (const Ref<CharacterMotor> motor = targetCharacter->Get<CharacterMotor>()) {
        // Looked up in the target's own tree; a grenade that is not there leaves null.
        motor->Grenade.Left = SearchHierarchyForBone(targetCharacter, "leftGrenade");
        motor->Grenade.Right = SearchHierarchyForBone(targetCharacter, "rightGrenade");
    }
}

}  // namespace zv::EditorSetup
