/*
 * Refreshes the label in each late update with the equipped gun's loaded bullets, and blanks it
 * without a motor or gun.
 */
#include "kit/weapons/gun_ammo.h"

#include "engine/ui/text.h"
#include "kit/motor/character_motor.h"
#include "kit/weapons/base_gun.h"

namespace zv::Kelvro {

void GunAmmo::OnLateUpdate() {
    const Ref<BaseGun> gun = Motor ? Motor->EquippedWeapon().Gun() : nullptr;
    if (const Ref<ui::Text> label = object().Get<ui::Text>()) {
        label->text = gun ? std::to_string(gun->LoadedBulletsLeft()) : "";
    }
}

}  // namespace zv::Kelvro
