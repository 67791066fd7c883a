#pragma once

#include <string>
#include <string_view>

#include "engine/core/global.h"
#include "foundation/catalogue/character_kinds.h"
#include "foundation/settings/advert_goal.h"

namespace zv::Characters {

class ShootingCharacterInventory;

/// Which characters the player owns and plays, as saved.
namespace CharacterConstant {

/// The character chosen for the next level in this run. Cutscenes read `OFF` as `CAPTION`.
inline Global<CharacterName> selectedCharacterState{CharacterName::OFF};

void SetCharacterLockedValue(std::string_view characterCode, bool val);
/// The saved flag only; `IsAllCharactersUnlocked` also looks at the catalogue, and sets the flag.
bool GetIsAllCharactersUnlocked();
void SetIsAllCharactersUnlocked(bool state);
bool IsAllCharactersUnlocked(const ShootingCharacterInventory& inventory);
void UnlockAllCharacters(const ShootingCharacterInventory& inventory);
inline bool ShouldDisableUnlockAllCharactersButton() {
    return GetIsAllCharactersUnlocked();
}

/// Always a character of the hub's catalogue.
CharacterPrefName GetLastSelectedCharacter();
void SetLastSelectedCharacter(CharacterPrefName prefName);
/// The text of a `CharacterName`; until one is saved, a text that names none.
std::string GetCurrentCharacterType();
void SetCurrentCharacterType(std::string_view characterType);

inline int GetWatchedAdsForAllCharactersUnlocking() {
    return kAllCharactersGoal.Watched();
}
inline void SetWatchedAdsForAllCharactersUnlocking(int count) {
    kAllCharactersGoal.SetWatched(count);
}
inline void IncrementWatchedAdsForAllCharactersUnlocking() {
    kAllCharactersGoal.Increment();
}
inline int GetMaxAdsToWatchForAllCharactersUnlocking(bool resetLimit) {
    return kAllCharactersGoal.Max(resetLimit);
}
inline bool IsWatchedAdsForAllCharactersUnlockingMaxLimitReached() {
    return kAllCharactersGoal.IsReached();
}
inline std::string GetWatchedAdsLabelTextForCharacters() {
    return kAllCharactersGoal.LabelText();
}

}  // namespace CharacterConstant

}  // namespace zv::Characters
