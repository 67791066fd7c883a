/*
 * Dresses a gun model for the showroom and starts a character's unlock animation, building on the
 * pack lookups in the header.
 */
#include "shop/previews/preview_enablers.h"

#include "engine/animation/animator.h"
#include "engine/render/material.h"
#include "engine/render/model.h"
#include "foundation/catalogue/weapon_inventory.h"

namespace zv::VantorUI {

void WeaponMeshEnabler::ShowWeapon(const Weapons::ShootingWeapon& weapon) {
    EnableWeapon(weapon.weaponType);
    // A material of this name means that the model keeps the materials it already has.
    if (weapon.weaponMaterialForUI->name == "NoWeapon") return;
    for (const Ref<Model>& model : GetWeapon(weapon.weaponType)->GetAllInTree<Model>())
        model->material = weapon.weaponMaterialForUI;
}

// Acts on the character last passed to `EnableCharacter` or `DisableCharacter`; a model without an
// animator is left as it is.
void CharacterEnabler::StartUnlockAnimation() {
    if (const Ref<Animator> animator = GetCharacter(lastTargetMesh)->GetInTree<Animator>())
        animator->SetTrigger(kUnlockTrigger);
}

}  // namespace zv::VantorUI
