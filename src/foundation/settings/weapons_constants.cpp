/*
 * Saves which weapons are unlocked, which was selected last, the current mesh type and whether the
 * starter is still due. The lock calls share one `ItemLocks`, and those that concern the whole
 * catalogue take the inventory from the caller. The selected weapon is stored as text and looked
 * up in the hub's catalogue at each read.
 */
#include "foundation/settings/weapons_constants.h"

#include "foundation/catalogue/weapon_inventory.h"
#include "foundation/data_holder.h"

namespace zv::Weapons::WeaponsConstants {
namespace {

constexpr ItemLocks kLocks{{"IsAllWeaponsUnlocked"}};
constexpr SavedFlag kStarterToGive{"ShouldGiveDefaultWeaponFromHome", true};
constexpr std::string_view kSelectedKey = "LastSelectedWeapon";
constexpr std::string_view kMeshKey = "currentWeaponMeshType";

}  // namespace

void SetWeaponLockedValue(std::string_view prefName, bool val) {
    kLocks.SetLocked(prefName, val);
}
bool GetIsAllWeaponsUnlocked() {
    // Asking can also save: an absent flag is written down by this read.
    return kLocks.allUnlocked.GetAndSettle();
}
void SetIsAllWeaponsUnlocked(bool state) {
    kLocks.allUnlocked.Set(state);
}
bool IsAllWeaponsUnlocked(const ShootingWeaponInventory& inventory) {
    return kLocks.AreAllUnlocked(inventory.weapons);
}
void UnlockAllWeapons(const ShootingWeaponInventory& inventory) {
    kLocks.UnlockAll(inventory.weapons);
}

WeaponPrefName GetLastSelectedWeapon() {
    // The hub must exist by now, as it is used without a check.
    const ShootingWeaponInventory& catalogue = *DataHolder::instance->weaponInventory;
    const std::string saved = Preferences::GetText(kSelectedKey);
    // With nothing saved the lookup is skipped, and null leaves the choice to `ChosenOrBest`.
    return ChosenOrBest(catalogue.weapons, saved.empty() ? nullptr : catalogue.GetWeaopn(saved)).weaponPrefName;
}

void SetLastSelectedWeapon(WeaponPrefName prefName) {
    Preferences::SetText(kSelectedKey, ToText(prefName));
}
std::string GetCurrentWeaponType() {
    return Preferences::GetText(kMeshKey);
}
void SetCurrentWeaponType(std::string_view weaponType) {
    Preferences::SetText(kMeshKey, weaponType);
}

bool ShouldGiveDefaultWeaponFromHome() {
    return kStarterToGive.Get();
}
void SetDefaultWeaponFromHomeGiven() {
    kStarterToGive.Set(false);
}

}  // namespace zv::Weapons::WeaponsConstants
