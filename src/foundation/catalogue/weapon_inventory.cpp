/*
 * Loads and prices the weapon catalogue, finds and draws entries from it, and saves what is
 * unlocked or equipped. The random draws scan the locked weapons with different tests. Two saved
 * values describe the player's weapon: the selected name, read by `GetSelectedWeapon`, and the
 * current model, read by `IsInHand`; unlocking with equip sets both. Returned pointers refer to
 * elements of `weapons`, so that list must not change while they are in use.
 */
#include "foundation/catalogue/weapon_inventory.h"

#include "foundation/data_holder.h"
#include "foundation/util/checked_values.h"
#include "foundation/util/helper_methods.h"

namespace zv::Weapons {
namespace {

using HelperMethods::Contains;
using Inventory = ShootingWeaponInventory;
using Weapon = ShootingWeapon;

// The returned test refers to the caller's list and must not outlive it. With `isInverted` it
// passes the weapons that are not listed.
auto Listed(const Inventory::Meshes& meshes, bool isInverted = false) {
    return [&meshes, isInverted](const Weapon& weapon) { return Contains(meshes, weapon.weaponType) != isInverted; };
}

auto Listed(const Inventory::Names& names, bool isInverted = false) {
    return [&names, isInverted](const Weapon& weapon) { return Contains(names, weapon.weaponPrefName) != isInverted; };
}

// Compares models, so another weapon with the same model also counts as in hand.
bool IsInHand(const Weapon& weapon) {
    return ToText(weapon.weaponType) == WeaponsConstants::GetCurrentWeaponType();
}

Weapon ReadWeapon(const Json& json) {
    return {.weaponGameName = json["weaponGameName"].As<std::string>(),
            .weaponPrefName = json["weaponPrefName"].As<WeaponPrefName>(),
            .weaponType = json["weaponType"].As<WEAPONMESH>(),
            .weaponCategory = json["weaponCategory"].As<WEAPONCATEGORY>(),
            .accuracy = ReadFraction(json["accuracy"]),
            .damage = ReadFraction(json["damage"]),
            .fireRate = ReadFraction(json["fireRate"]),
            .zooming = ReadFraction(json["zooming"]),
            .shouldDisableWeaponsLight = json["shouldDisableWeaponsLight"].Or(false)};
}

}  // namespace

void Read(const Json& json, Inventory& inventory) {
    json["minimumPriceOfWeapon"].ReadIfPresent(inventory.minimumPriceOfWeapon);
    json["priceDifference"].ReadIfPresent(inventory.priceDifference);
    for (const Json& entry : ReadNonEmptyList(json["weapons"])) {
        Weapon weapon = ReadWeapon(entry);
        // Checked before the weapon joins the list, where it would find itself. Look-ups by name
        // return the first match, so a second weapon of that name could not be reached by it.
        if (inventory.GetWeaopn(weapon.weaponPrefName)) entry["weaponPrefName"].Fail("a name that no other weapon has");
        inventory.weapons.push_back(std::move(weapon));
    }
    // Place in the list sets the price: a minimum of 5000 and a difference of 2000 would make the
    // third weapon 5000 + 2 * 2000 = 9000.
    PriceByPlace(inventory.weapons, inventory.minimumPriceOfWeapon, inventory.priceDifference);
}

// Loading does not demand unique models, so with several matches the earliest in the list wins.
const Weapon* Inventory::GetWeaopn(WEAPONMESH type) const {
    return FirstItem(weapons, [&](const Weapon& weapon) { return weapon.weaponType == type; });
}

const Weapon* Inventory::GetWeaopn(WeaponPrefName prefName) const {
    return FirstItem(weapons, [&](const Weapon& weapon) { return weapon.weaponPrefName == prefName; });
}

const Weapon* Inventory::GetWeaopn(std::string_view prefName) const {
    // Enum names hold no spaces, so a text written with spaces can still match.
    const std::optional<WeaponPrefName> name = FromText<WeaponPrefName>(HelperMethods::RemoveSpaces(prefName));
    return name ? GetWeaopn(*name) : nullptr;
}

WEAPONMESH Inventory::getWeaponMesh(std::string_view target) const {
    const std::optional<WEAPONMESH> mesh = FromText<WEAPONMESH>(target);
    // `PISTOL` is returned even when the catalogue has no such weapon, so a look-up with the
    // result can still give null.
    return mesh && GetWeaopn(*mesh) ? *mesh : WEAPONMESH::PISTOL;
}

bool Inventory::IsWeaponLocked(WeaponPrefName prefName) const {
    const Weapon* weapon = GetWeaopn(prefName);
    return weapon && weapon->IsLocked();
}

bool Inventory::IsEquippedWeaponIsOnlyLockedWeapon() const {
    // The count comes first: with exactly one locked weapon, the pointer dereferenced after it
    // cannot be null.
    return LockedWeaponsCount() == 1 && IsInHand(*GetFirstLockedWeapon());
}

const Weapon* Inventory::GetFirstLockedWeapon() const {
    return FirstLocked(weapons);
}
const Weapon* Inventory::GetLastUnlockedWeapon() const {
    return LastUnlocked(weapons);
}

int Inventory::LockedWeaponsCount() const {
    return static_cast<int>(LockedItems(weapons, kAnyItem).size());
}

int Inventory::LockedWeaponsCount(const Meshes& filterWeaponTypes, bool isFilterForIgnore) const {
    return static_cast<int>(LockedItems(weapons, Listed(filterWeaponTypes, isFilterForIgnore)).size());
}

int Inventory::LockedWeaponsCount(const Names& filterWeaponTypes, bool isFilterForIgnore) const {
    return static_cast<int>(LockedItems(weapons, Listed(filterWeaponTypes, isFilterForIgnore)).size());
}

const Weapon* Inventory::GetRandomLockedWeapon() const {
    return RandomLocked(weapons, kAnyItem);
}

const Weapon* Inventory::GetRandomLockedWeapon(const Meshes& filterWeaponTypes, bool isFilterForIgnore) const {
    return RandomLocked(weapons, Listed(filterWeaponTypes, isFilterForIgnore));
}

const Weapon* Inventory::GetRandomLockedWeapon(const Names& filterWeaponTypes, bool isFilterForIgnore) const {
    return RandomLocked(weapons, Listed(filterWeaponTypes, isFilterForIgnore));
}

const Weapon* Inventory::GetRandomLockedWeapon(const Names& filterWeaponTypes, const Names& ignoreWeaponTypes) const {
    return RandomLocked(weapons, [&](const Weapon& weapon) {
        return Listed(filterWeaponTypes)(weapon) && !Listed(ignoreWeaponTypes)(weapon);
    });
}

const Weapon* Inventory::GetRandomLockedWeapon(std::string_view ignoreWeaponPrefName) const {
    return GetRandomLockedWeapon(HelperMethods::ToEnum<WeaponPrefName>(ignoreWeaponPrefName));
}

const Weapon* Inventory::GetRandomLockedWeapon(WeaponPrefName ignoreWeaponPrefName) const {
    return GetRandomLockedWeapon(Names{ignoreWeaponPrefName}, true);
}

const Weapon* Inventory::GetRandomLockedWeapon(WEAPONMESH ignoreWeaponType, const Meshes& filterWeaponTypes) const {
    return RandomLocked(weapons, [&](const Weapon& weapon) {
        // An empty filter matches no weapon here, so the result is then null.
        return weapon.weaponType != ignoreWeaponType && Listed(filterWeaponTypes)(weapon);
    });
}

const Weapon* Inventory::GetRandomLockedWeapon(std::string_view ignoreWeaponPrefName, const Meshes& filter) const {
    const auto ignored = HelperMethods::ToEnum<WeaponPrefName>(ignoreWeaponPrefName);
    return RandomLocked(
        weapons, [&](const Weapon& weapon) { return weapon.weaponPrefName != ignored && Listed(filter)(weapon); });
}

const Weapon* Inventory::GetRandomLockedWeapon(WeaponPrefName ignoreWeaponPrefName, const Names& filter) const {
    return GetRandomLockedWeapon(filter, Names{ignoreWeaponPrefName});
}

const Weapon* Inventory::GetRandomLockedWeapon(WEAPONCATEGORY categoryToIgnore) const {
    const Weapon* other =
        RandomLocked(weapons, [&](const Weapon& weapon) { return weapon.weaponCategory != categoryToIgnore; });
    // When the remaining locked weapons are all in the ignored category, one of those is drawn.
    // Null then means nothing is locked.
    return other ? other : GetRandomLockedWeapon();
}

std::vector<const Weapon*> Inventory::LockedWeaponsShuffledList() const {
    return HelperMethods::Shuffle(LockedItems(weapons, kAnyItem));
}

const Weapon* Inventory::GetRandomUnequippedWeapon_PriorityLocked() {
    std::vector<const Weapon*> choices = LockedWeaponsShuffledList();
    if (choices.empty()) {
        for (const Weapon& weapon : weapons) choices.push_back(&weapon);
        choices = HelperMethods::Shuffle(choices);
    }
    // Still empty here means an empty catalogue, and `front` below needs an element.
    if (choices.empty()) return nullptr;
    if (!IsInHand(*choices.front())) return choices.front();
    // The list's length can differ between calls, and the modulo holds the stored index inside it:
    // 4 with three choices gives 5 % 3 = 2.
    currentWeaponIndex_ = (currentWeaponIndex_ + 1) % choices.size();
    return choices[currentWeaponIndex_];
}

void Inventory::UnlockWeapon(WeaponPrefName prefName, bool shouldEquip) const {
    WeaponsConstants::SetWeaponLockedValue(ToText(prefName), false);
    const Weapon* weapon = GetWeaopn(prefName);
    if (!shouldEquip || !weapon) return;
    UpdateSelectedWeapon(*weapon);
    // `UpdateSelectedWeapon` stores just the name; the model must be stored too, or `IsInHand`
    // would go on matching the previous weapon.
    WeaponsConstants::SetCurrentWeaponType(ToText(weapon->weaponType));
    if (DataHolder::instance) DataHolder::instance->currentWeapon = weapon;
}

const Weapon* Inventory::GetSelectedWeapon() const {
    return GetWeaopn(WeaponsConstants::GetLastSelectedWeapon());
}

void Inventory::UpdateSelectedWeapon(const Weapon& weapon) const {
    WeaponsConstants::SetLastSelectedWeapon(weapon.weaponPrefName);
}

void Inventory::ChangeActiveWeapon() const {
    // Nothing is sent when no player is in the game; the saved choice is not touched here.
    if (const Ref<Object> player = DataHolder::PlayerInGame()) player->Send(kSetSelectedWeapon);
}

}  // namespace zv::Weapons
