// Choosing a weapon, by the game's order or by the digit keys and the wheel.

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "foundation/catalogue/weapon_inventory.h"
#include "foundation/data_holder.h"
#include "kit/control/third_person_controller.h"
#include "kit/control/third_person_input.h"
#include "kit/motor/character_motor.h"
#include "kit/weapons/character_inventory.h"

namespace zv::Kelvro {
namespace {

/// The first puts the weapon away; the others count through the inventory.
constexpr std::string_view kWeaponKeys[] = {"1", "2", "3", "4", "5", "6", "7", "8", "9", "0"};

bool IsOwned(WEAPONMESH mesh) {
    const Ref<DataHolder> hub = DataHolder::instance;
    if (!hub || !hub->weaponInventory) return true;
    return std::ranges::any_of(hub->weaponInventory->weapons, [mesh](const Weapons::ShootingWeapon& weapon) {
        return weapon.weaponType == mesh && !weapon.IsLocked();
    });
}

/// The place, counted from 1, of the first weapon that passes the test; 0 when none does.
template <class Test>
int PlaceOf(Ref<CharacterInventory> inventory, Test test) {
    if (!inventory) return 0;
    const auto found = std::ranges::find_if(inventory->Weapons, test);
    return found == inventory->Weapons.end() ? 0 : static_cast<int>(found - inventory->Weapons.begin()) + 1;
}

}  // namespace

int ThirdPersonInput::WeaponCount() const {
    return inventory() ? static_cast<int>(inventory()->Weapons.size()) : 0;
}

int ThirdPersonInput::currentWeapon() const {
    const CharacterMotor& body = *motor();
    if (!body.IsEquipped) return 0;
    return PlaceOf(inventory(), [&](const WeaponDescription& weapon) { return weapon.IsTheSame(body.Weapon); });
}

void ThirdPersonInput::inputWeapon(WEAPONMESH mesh) {
    inputWeapon(PlaceOf(inventory(), [mesh](const WeaponDescription& weapon) { return weapon.weaponMesh == mesh; }));
}

void ThirdPersonInput::inputWeapon(int index) {
    Log::Warning("inputWeapon {}", index);
    if (index >= 1 && !inventory()) return;
    if (index < 1 || index > WeaponCount()) {
        controller()->InputUnequip();
        return;
    }
    controller()->InputEquip(inventory()->Weapons[index - 1]);
    if (std::ranges::count(handedOut_, index) == 0) handedOut_.push_back(index);
}

// The inventory holds every gun of the game, so that a pickup or a trial can hand out any of them.
bool ThirdPersonInput::MayPick(int index) const {
    if (index < 1 || index > WeaponCount() || World::current().settings().testing) return true;
    return std::ranges::count(handedOut_, index) > 0 || IsOwned(inventory()->Weapons[index - 1].weaponMesh);
}

void ThirdPersonInput::UpdateWeapons() {
    for (int index = 0; index < std::ssize(kWeaponKeys); ++index) {
        if (!Input::KeyHeld(kWeaponKeys[index]) || !MayPick(index)) continue;
        motor_->InputCancelGrenade();
        inputWeapon(index);
    }
    if (Input::wheel() == 0) return;

    const int places = WeaponCount() + 1;
    const int step = Input::wheel() > 0 ? 1 : places - 1;
    int index = currentWeapon();
    do {
        index = (index + step) % places;
    } while (!MayPick(index));
    inputWeapon(index);
}

}  // namespace zv::Kelvro
