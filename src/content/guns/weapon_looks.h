#pragma once

namespace zv::Weapons {
struct ShootingWeapon;
}

namespace zv::content {

/// Gives a catalogue entry the icon, materials and texture of its kind. Nothing is modelled or painted yet.
void DressWeapon(Weapons::ShootingWeapon& weapon);

}  // namespace zv::content
