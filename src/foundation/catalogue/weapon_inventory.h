#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/message.h"
#include "engine/render/resources.h"
#include "engine/ui/sprite.h"
#include "foundation/catalogue/locked_items.h"
#include "foundation/catalogue/weapon_kinds.h"
#include "foundation/settings/weapons_constants.h"

namespace zv {
class Json;
}

namespace zv::Weapons {

/// Sent to the player's object when the equipped weapon has changed in the middle of a level.
inline constexpr Message<> kSetSelectedWeapon{"SetSelectedWeapon"};

/// A paint gun that the player can own.
struct ShootingWeapon {
    std::string weaponGameName;
    WeaponPrefName weaponPrefName{};
    WEAPONMESH weaponType{};
    WEAPONCATEGORY weaponCategory{};
    /// Follows from its place in the catalogue.
    int price = 0;
    // The shop's bars, 0 to 1.
    float accuracy = 0;
    float damage = 0;
    float fireRate = 0;
    float zooming = 0;

    bool shouldDisableWeaponsLight = false;
    ui::Sprite avatar;
    /// A material named "NoWeapon" is not to be applied.
    MaterialPtr weaponMaterial;
    MaterialPtr weaponMaterialForUI;
    TexturePtr weaponTexture;

    std::string_view key() const { return ToText(weaponPrefName); }
    bool IsLocked() const { return IsItemLocked(key()); }
    /// The mean of the four bars in whole percent.
    int Power() const { return static_cast<int>((accuracy + damage + fireRate + zooming) * 0.25f * 100); }
};

/// The weapon catalogue, in shop order; the first entry is the starter. Look-ups give null when nothing fits, and a
/// text that names no weapon stands for the first `WeaponPrefName`.
class ShootingWeaponInventory {
public:
    using Meshes = std::vector<WEAPONMESH>;
    using Names = std::vector<WeaponPrefName>;

    int minimumPriceOfWeapon = 1000;
    int priceDifference = 1000;
    std::vector<ShootingWeapon> weapons;

    const ShootingWeapon* GetWeaopn(WEAPONMESH type) const;
    const ShootingWeapon* GetWeaopn(WeaponPrefName prefName) const;
    /// Null for a name that no gun has.
    const ShootingWeapon* GetWeaopn(std::string_view prefName) const;
    /// `PISTOL` unless an entry has the model of that name.
    WEAPONMESH getWeaponMesh(std::string_view target) const;

    bool IsAllWeaponsUnlocked() const { return !GetFirstLockedWeapon(); }
    /// False for a weapon that is not in the catalogue.
    bool IsWeaponLocked(WeaponPrefName prefName) const;
    bool IsEquippedWeaponIsOnlyLockedWeapon() const;
    const ShootingWeapon* GetFirstLockedWeapon() const;
    const ShootingWeapon* GetLastUnlockedWeapon() const;

    // With `isFilterForIgnore` a list names the weapons to leave out instead of those to take.
    int LockedWeaponsCount() const;
    int LockedWeaponsCount(const Meshes& filterWeaponTypes, bool isFilterForIgnore) const;
    int LockedWeaponsCount(const Names& filterWeaponTypes, bool isFilterForIgnore) const;

    const ShootingWeapon* GetRandomLockedWeapon() const;
    const ShootingWeapon* GetRandomLockedWeapon(const Meshes& filterWeaponTypes, bool isFilterForIgnore) const;
    const ShootingWeapon* GetRandomLockedWeapon(const Names& filterWeaponTypes, bool isFilterForIgnore) const;
    const ShootingWeapon* GetRandomLockedWeapon(const Names& filterWeaponTypes, const Names& ignoreWeaponTypes) const;
    const ShootingWeapon* GetRandomLockedWeapon(std::string_view ignoreWeaponPrefName) const;
    const ShootingWeapon* GetRandomLockedWeapon(WeaponPrefName ignoreWeaponPrefName) const;
    const ShootingWeapon* GetRandomLockedWeapon(WEAPONMESH ignoreWeaponType, const Meshes& filterWeaponTypes) const;
    const ShootingWeapon* GetRandomLockedWeapon(std::string_view ignoreWeaponPrefName, const Meshes& filter) const;
    const ShootingWeapon* GetRandomLockedWeapon(WeaponPrefName ignoreWeaponPrefName, const Names& filter) const;
    /// Falls back on that category when it holds the only locked weapons.
    const ShootingWeapon* GetRandomLockedWeapon(WEAPONCATEGORY categoryToIgnore) const;
    std::vector<const ShootingWeapon*> LockedWeaponsShuffledList() const;
    /// For a pickup: a locked weapon while there are any, and if possible not the one in hand.
    const ShootingWeapon* GetRandomUnequippedWeapon_PriorityLocked();

    void UnlockWeapon(WeaponPrefName prefName, bool shouldEquip) const;
    const ShootingWeapon* GetSelectedWeapon() const;
    /// Saves the choice without equipping it.
    void UpdateSelectedWeapon(const ShootingWeapon& weapon) const;
    /// Puts the selected weapon into the hands of the player, if a level is running.
    void ChangeActiveWeapon() const;

private:
    std::size_t currentWeaponIndex_ = 0;
};

void Read(const Json& json, ShootingWeaponInventory& inventory);

}  // namespace zv::Weapons
