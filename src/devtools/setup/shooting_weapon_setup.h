#pragma once

#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "kit/weapons/weapon_description.h"

namespace zv::Kelvro {
class CharacterInventory;
}

namespace zv::EditorSetup {

/// A weapon whose items are templates, and the bones that their copies are to hang from.
struct EditorWeaponDetail {
    Kelvro::WeaponDescription description;
    std::string leftBoneName{};
    std::string righBoneName{};
    std::string leftHolderBoneName{};
    std::string righHolderBoneName{};
};

/// Hangs copies of weapon and grenade templates on a character's bones.
class ShootingWeaponSetup : public Behaviour<ShootingWeaponSetup> {
public:
    Ref<Object> target;
    std::vector<EditorWeaponDetail> editorWeaponDetail;
    Kelvro::WeaponDescription enemyWeaponDetail;
    Kelvro::WeaponDescription grenade;
    /// The slot of `inventory` that is being filled.
    int oldIndex = 0;
    Ref<Kelvro::CharacterInventory> inventory;

    /// Appends every detail to the target's inventory.
    void setupWeapons();
    /// Fills the next slot. The model kind and the icon are left for the caller.
    void addNewWeapon(const EditorWeaponDetail& detail);
    void addGrenade();
    /// Puts `enemyWeaponDetail` straight into the motor's hands.
    void addNpcRifle();
    /// A copy under that bone, placed as the template is in the world. Empty without a template.
    Ref<Object> AddObject(Ref<Object> original, std::string_view boneName) const;
};

}  // namespace zv::EditorSetup
