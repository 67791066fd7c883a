/*
 * Saves which characters are unlocked, which one was selected last and the current mesh type. Lock
 * questions go to `kLocks`, by a character's code or for a whole catalogue, while the saved
 * selection is matched against the hub's catalogue each time it is read.
 */
#include "foundation/settings/character_constant.h"

#include "foundation/catalogue/character_inventory.h"
#include "foundation/data_holder.h"
#include "foundation/util/helper_methods.h"

namespace zv::Characters::CharacterConstant {
namespace {

constexpr ItemLocks kLocks{{"IsAllCharactersUnlocked"}};
constexpr std::string_view kSelectedKey = "LastSelectedCharacter";
constexpr std::string_view kMeshKey = "currentCharacterMeshType";

}  // namespace

void SetCharacterLockedValue(std::string_view characterCode, bool val) {
    kLocks.SetLocked(characterCode, val);
}
bool GetIsAllCharactersUnlocked() {
    return kLocks.allUnlocked.GetAndSettle();
}
void SetIsAllCharactersUnlocked(bool state) {
    kLocks.allUnlocked.Set(state);
}
bool IsAllCharactersUnlocked(const ShootingCharacterInventory& inventory) {
    return kLocks.AreAllUnlocked(inventory.characters);
}
void UnlockAllCharacters(const ShootingCharacterInventory& inventory) {
    kLocks.UnlockAll(inventory.characters);
}

// Needs the hub. A saved text that names no character passes null to `ChosenOrBest`, which leaves
// the choice to it; the result is not saved here.
CharacterPrefName GetLastSelectedCharacter() {
    const ShootingCharacterInventory& catalogue = *DataHolder::instance->characterInventory;
    const std::string saved = Preferences::GetText(kSelectedKey);
    // Spaces are taken out first because an enum name cannot contain one.
    const std::optional<CharacterPrefName> name = FromText<CharacterPrefName>(HelperMethods::RemoveSpaces(saved));
    return ChosenOrBest(catalogue.characters, name ? catalogue.GetCharacter(*name) : nullptr).prefName;
}

void SetLastSelectedCharacter(CharacterPrefName prefName) {
    Preferences::SetText(kSelectedKey, ToText(prefName));
}
std::string GetCurrentCharacterType() {
    return Preferences::GetText(kMeshKey, "M2");
}
void SetCurrentCharacterType(std::string_view characterType) {
    Preferences::SetText(kMeshKey, characterType);
}

}  // namespace zv::Characters::CharacterConstant
