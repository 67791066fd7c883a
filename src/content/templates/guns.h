#pragma once

#include "kit/weapons/weapon_description.h"

// Working weapons. Each builder returns a new template, switched off: give it to a hand's holder with
// `SetParent(holder, Keep::LocalPose)`, and the motor shows it when it is in use.
namespace zv::content {

/// Any of `GunKinds()`, handling as `catalogues/gun_handling.json` says. `KNIFE` and `PAN` are melee weapons.
Ref<Object> BuildGunItem(WEAPONMESH kind);
/// The inventory entry of such an item.
Kelvro::WeaponDescription DescribeWeapon(WEAPONMESH kind, Ref<Object> item);

/// The scene's one ball, which every gun fires from the pool "Bullet".
Ref<Object> BulletTemplate();
/// Makes solid scenery splash and splat where a ball strikes it. Fighters show their own hits.
void AddPaintImpacts(Object& scenery);

}  // namespace zv::content
