#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/sprite.h"
#include "foundation/catalogue/character_kinds.h"
#include "foundation/catalogue/locked_items.h"
#include "foundation/settings/character_constant.h"

namespace zv {
class Json;
}

namespace zv::Characters {

/// A playable character.
struct ShootingCharacter {
    CharacterName characterState = CharacterName::OFF;
    std::string characterGameName;
    /// The key of its lock.
    std::string characterPrefName;
    CharacterPrefName prefName{};
    /// Follows from its place in the catalogue.
    int price = 0;
    /// Picks the voice.
    bool isMale = true;
    // The shop's bars, 0 to 1.
    float health = 0;
    float criticalHit = 0;
    float speed = 0;
    float accuracy = 0;
    ui::Sprite avatar;

    std::string_view key() const { return characterPrefName; }
    bool IsLocked() const { return IsItemLocked(key()); }
};

/// The character catalogue, in shop order; the first entry is the starter. Look-ups give null when nothing fits.
class ShootingCharacterInventory {
public:
    using Names = std::vector<CharacterPrefName>;

    int minimumPriceOfCharacter = 7000;
    int priceDifference = 3000;
    std::vector<ShootingCharacter> characters;

    std::vector<const ShootingCharacter*> GetAllCharacters() const;
    const ShootingCharacter* GetCharacter(CharacterName state) const;
    const ShootingCharacter* GetCharacter(CharacterPrefName prefName) const;
    /// By `characterPrefName`, as everywhere that a text names a character.
    const ShootingCharacter* GetCharacter(std::string_view prefName) const;
    /// `CAPTION` unless an entry has the model of that name.
    CharacterName getCharacterName(std::string_view target) const;

    /// False for a character that is not in the catalogue.
    bool IsCharacterLocked(std::string_view prefName) const;
    bool IsCharacterLocked(CharacterPrefName prefName) const;
    const ShootingCharacter* GetFirstLockedCharacter() const;
    const ShootingCharacter* GetLastUnlockedCharacter() const;

    // With `isFilterForIgnore` a list names the characters to leave out instead of those to take.
    int LockedCharactersCount() const;
    int LockedCharactersCount(const Names& filterCharacterTypes, bool isFilterForIgnore) const;

    const ShootingCharacter* GetRandomLockedCharacter() const;
    const ShootingCharacter* GetRandomLockedCharacter(const Names& filterCharacterTypes, bool isFilterForIgnore) const;
    const ShootingCharacter* GetRandomLockedCharacter(const Names& filter, const Names& ignoreCharacterTypes) const;
    const ShootingCharacter* GetRandomLockedCharacter(std::string_view ignoreCharacterPrefName) const;
    const ShootingCharacter* GetRandomLockedCharacter(CharacterPrefName ignoreCharacterPrefName) const;
    const ShootingCharacter* GetRandomLockedCharacter(CharacterPrefName ignoreCharacterPrefName,
                                                      const Names& filter) const;

    void UnlockCharacter(std::string_view prefName, bool shouldEquip) const;
    void UnlockCharacter(const ShootingCharacter& shootingCharacter, bool shouldEquip) const;
    const ShootingCharacter* GetSelectedCharacter() const;
    /// Equips an entry of this catalogue, locked or not.
    void UpdateSelectedCharacter(const ShootingCharacter& shootingCharacter) const;
};

void Read(const Json& json, ShootingCharacterInventory& inventory);

}  // namespace zv::Characters
