/*
 * Answers questions about the character catalogue and changes locks and the equipped character.
 * Entries are read in shop order and priced by place; look-ups and random draws then run the
 * shared templates over that list with a small test. Locks and the selection live in saved
 * settings rather than in the entries, which is why unlocking and equipping can be const. Results
 * are pointers into `characters`, so adding or removing entries after loading could leave them
 * dangling.
 */
#include "foundation/catalogue/character_inventory.h"

#include "foundation/data_holder.h"
#include "foundation/util/checked_values.h"
#include "foundation/util/helper_methods.h"

namespace zv::Characters {
namespace {

using Inventory = ShootingCharacterInventory;
using Entry = ShootingCharacter;

// The test keeps a reference to `names`, so the list must outlive it. Inverting flips the match: a
// listed character gives true != true, which is false, and is left out.
auto Listed(const Inventory::Names& names, bool isInverted = false) {
    return [&names, isInverted](const Entry& entry) {
        return HelperMethods::Contains(names, entry.prefName) != isInverted;
    };
}

bool ExistsLocked(const Entry* entry) {
    return entry && entry->IsLocked();
}

Entry ReadCharacter(const Json& json) {
    return {.characterState = json["characterState"].As<CharacterName>(),
            .characterGameName = json["characterGameName"].As<std::string>(),
            .characterPrefName = json["characterPrefName"].As<std::string>(),
            .prefName = json["prefName"].As<CharacterPrefName>(),
            .isMale = json["isMale"].Or(true),
            .health = ReadFraction(json["health"]),
            .criticalHit = ReadFraction(json["criticalHit"]),
            .speed = ReadFraction(json["speed"]),
            .accuracy = ReadFraction(json["accuracy"])};
}

}  // namespace

void Read(const Json& json, Inventory& inventory) {
    json["minimumPriceOfCharacter"].ReadIfPresent(inventory.minimumPriceOfCharacter);
    json["priceDifference"].ReadIfPresent(inventory.priceDifference);
    for (const Json& entry : ReadNonEmptyList(json["characters"])) inventory.characters.push_back(ReadCharacter(entry));
    // Prices depend on the final place, so this runs after the list is complete. With the default
    // values the third character costs 7000 + 2 * 3000 = 13000.
    PriceByPlace(inventory.characters, inventory.minimumPriceOfCharacter, inventory.priceDifference);
}

std::vector<const Entry*> Inventory::GetAllCharacters() const {
    std::vector<const Entry*> all;
    for (const Entry& entry : characters) all.push_back(&entry);
    return all;
}

const Entry* Inventory::GetCharacter(CharacterName state) const {
    return FirstItem(characters, [&](const Entry& entry) { return entry.characterState == state; });
}

const Entry* Inventory::GetCharacter(CharacterPrefName prefName) const {
    return FirstItem(characters, [&](const Entry& entry) { return entry.prefName == prefName; });
}

const Entry* Inventory::GetCharacter(std::string_view prefName) const {
    return FirstItem(characters, [&](const Entry& entry) { return entry.key() == prefName; });
}

CharacterName Inventory::getCharacterName(std::string_view target) const {
    const std::optional<CharacterName> name = FromText<CharacterName>(target);
    // A text can name a valid model that no entry uses, so both checks are needed before the model
    // is returned.
    return name && GetCharacter(*name) ? *name : CharacterName::CAPTION;
}

bool Inventory::IsCharacterLocked(std::string_view prefName) const {
    return ExistsLocked(GetCharacter(prefName));
}
bool Inventory::IsCharacterLocked(CharacterPrefName prefName) const {
    return ExistsLocked(GetCharacter(prefName));
}
const Entry* Inventory::GetFirstLockedCharacter() const {
    return FirstLocked(characters);
}
// Last means furthest down the shop order, not most recently unlocked.
const Entry* Inventory::GetLastUnlockedCharacter() const {
    return LastUnlocked(characters);
}

int Inventory::LockedCharactersCount() const {
    return static_cast<int>(LockedItems(characters, kAnyItem).size());
}

// An empty list counts nothing as a filter, but all locked characters when it names those to
// ignore.
int Inventory::LockedCharactersCount(const Names& filterCharacterTypes, bool isFilterForIgnore) const {
    return static_cast<int>(LockedItems(characters, Listed(filterCharacterTypes, isFilterForIgnore)).size());
}

const Entry* Inventory::GetRandomLockedCharacter() const {
    return RandomLocked(characters, kAnyItem);
}

const Entry* Inventory::GetRandomLockedCharacter(const Names& filterCharacterTypes, bool isFilterForIgnore) const {
    return RandomLocked(characters, Listed(filterCharacterTypes, isFilterForIgnore));
}

// A character on both lists is left out.
const Entry* Inventory::GetRandomLockedCharacter(const Names& filter, const Names& ignoreCharacterTypes) const {
    return RandomLocked(
        characters, [&](const Entry& entry) { return Listed(filter)(entry) && !Listed(ignoreCharacterTypes)(entry); });
}

const Entry* Inventory::GetRandomLockedCharacter(std::string_view ignoreCharacterPrefName) const {
    return RandomLocked(characters, [&](const Entry& entry) { return entry.key() != ignoreCharacterPrefName; });
}

const Entry* Inventory::GetRandomLockedCharacter(CharacterPrefName ignoreCharacterPrefName) const {
    return GetRandomLockedCharacter(Names{ignoreCharacterPrefName}, true);
}

const Entry* Inventory::GetRandomLockedCharacter(CharacterPrefName ignoreCharacterPrefName, const Names& filter) const {
    // The arguments change places here: the list to take comes first, the one to ignore second.
    return GetRandomLockedCharacter(filter, Names{ignoreCharacterPrefName});
}

void Inventory::UnlockCharacter(std::string_view prefName, bool shouldEquip) const {
    // The lock is opened before the look-up, so it is saved even for a name without an entry; just
    // equipping needs one.
    CharacterConstant::SetCharacterLockedValue(prefName, false);
    if (const Entry* entry = GetCharacter(prefName); entry && shouldEquip) UpdateSelectedCharacter(*entry);
}

void Inventory::UnlockCharacter(const Entry& shootingCharacter, bool shouldEquip) const {
    CharacterConstant::SetCharacterLockedValue(shootingCharacter.key(), false);
    if (shouldEquip) UpdateSelectedCharacter(shootingCharacter);
}

const Entry* Inventory::GetSelectedCharacter() const {
    return GetCharacter(CharacterConstant::GetLastSelectedCharacter());
}

// The data holder keeps the entry's address, so pass an element of `characters`, not a copy. The
// saved name is what `GetSelectedCharacter` looks up later.
void Inventory::UpdateSelectedCharacter(const Entry& shootingCharacter) const {
    CharacterConstant::SetLastSelectedCharacter(shootingCharacter.prefName);
    CharacterConstant::SetCurrentCharacterType(ToText(shootingCharacter.characterState));
    CharacterConstant::selectedCharacterState = shootingCharacter.characterState;
    if (DataHolder::instance) DataHolder::instance->currentCharacter = &shootingCharacter;
}

}  // namespace zv::Characters
