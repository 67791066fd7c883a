#pragma once

#include <string>
#include <string_view>

#include "foundation/catalogue/weapon_kinds.h"
#include "foundation/settings/advert_goal.h"

namespace zv::Weapons {

class ShootingWeaponInventory;

/// Which weapons the player owns and holds, as saved.
namespace WeaponsConstants {

void SetWeaponLockedValue(std::string_view prefName, bool val);
/// The saved flag only; `IsAllWeaponsUnlocked` also looks at the catalogue, and sets the flag.
bool GetIsAllWeaponsUnlocked();
void SetIsAllWeaponsUnlocked(bool state);
bool IsAllWeaponsUnlocked(const ShootingWeaponInventory& inventory);
void UnlockAllWeapons(const ShootingWeaponInventory& inventory);
inline bool ShouldDisableUnlockAllWeaponsButton() {
    return GetIsAllWeaponsUnlocked();
}

/// Always a weapon of the hub's catalogue.
WeaponPrefName GetLastSelectedWeapon();
void SetLastSelectedWeapon(WeaponPrefName prefName);
/// The text of a `WEAPONMESH`; empty until one is saved.
std::string GetCurrentWeaponType();
void SetCurrentWeaponType(std::string_view weaponType);

inline int GetWatchedAdsForAllWeaponsUnlocking() {
    return kAllWeaponsGoal.Watched();
}
inline void SetWatchedAdsForAllWeaponsUnlocking(int count) {
    kAllWeaponsGoal.SetWatched(count);
}
inline void IncrementWatchedAdsForAllWeaponsUnlocking() {
    kAllWeaponsGoal.Increment();
}
inline int GetMaxAdsToWatchForAllWeaponsUnlocking(bool resetLimit) {
    return kAllWeaponsGoal.Max(resetLimit);
}
inline bool IsWatchedAdsForAllWeaponsUnlockingMaxLimitReached() {
    return kAllWeaponsGoal.IsReached();
}
inline std::string GetWatchedAdsForWeaponsLabelText() {
    return kAllWeaponsGoal.LabelText();
}

/// Until the home menu has handed out the starter.
bool ShouldGiveDefaultWeaponFromHome();
void SetDefaultWeaponFromHomeGiven();

}  // namespace WeaponsConstants

}  // namespace zv::Weapons
