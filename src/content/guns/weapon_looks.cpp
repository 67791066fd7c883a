#include "content/guns/weapon_looks.h"

#include "content/guns/gun_models.h"
#include "engine/render/material.h"
#include "foundation/catalogue/weapon_inventory.h"

namespace zv::content {
namespace {

constexpr float kShowroomGloss = 0.85f;

}  // namespace

void DressWeapon(Weapons::ShootingWeapon& weapon) {
    const Material& own = *GunMaterial(weapon.weaponType);
    weapon.avatar = ui::Sprite::FromTexture(GunIcon(weapon.weaponType));
    weapon.weaponTexture = GunSkin(weapon.weaponType);
    weapon.weaponMaterial = NewMaterial(own);
    weapon.weaponMaterialForUI = NewMaterial(own);
    weapon.weaponMaterialForUI->gloss = kShowroomGloss;
    // A gun that glows is best left in the material it was built with.
    if (own.glow > 0) weapon.weaponMaterial->name = weapon.weaponMaterialForUI->name = "NoWeapon";
}

}  // namespace zv::content
