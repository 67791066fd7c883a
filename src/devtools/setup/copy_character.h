#pragma once

#include <string>

#include "engine/core/behaviour.h"
#include "engine/ui/sprite.h"
#include "foundation/catalogue/weapon_kinds.h"

// Tools that carry finished work from one rig over to another.
namespace zv::EditorSetup {

/// Copies the switches and materials of a rig's objects to those of the same names in another.
class CopyCharacter : public Behaviour<CopyCharacter> {
public:
    Ref<Object> OriginCharacter;
    Ref<Object> targetCharacter;

    void setupCharacter();
    void IterateChildren(const Object& parent, bool recursive) const;
    void DoIterate(const Object& original) const;
    void activationCopy(const Object& original) const;
    void copyMaterial(const Object& original) const;
};

/// Moves both hand holders with everything in them, or one weapon's items, to another rig.
class CopyLeftRightWeaponWithSettings : public Behaviour<CopyLeftRightWeaponWithSettings> {
public:
    Ref<Object> OriginCharacter;
    Ref<Object> targetCharacter;
    bool isForSpecificWeapon = false;
    std::string weaponToCopyName;
    std::string weaponLeftParentBoneName;
    std::string weaponRightParentBoneName;
    WEAPONMESH weaponToCopyMesh = WEAPONMESH::AK47;
    ui::Sprite weaponToCopyHudIcon;

    void copy();

private:
    Ref<Object> MoveOver(std::string_view holderName, std::string_view boneName) const;
    void TakeInventory() const;
};

}  // namespace zv::EditorSetup
