/*
 * Fills the data hub from the shipped JSON files: tunables first, then weapons and characters,
 * which are given their looks once loaded, and last the campaign. The hub then starts at the first
 * level of the first story episode.
 */
#include "content/scenes/catalogues.h"

#include "content/fighters/character_looks.h"
#include "content/guns/weapon_looks.h"
#include "engine/core/json.h"
#include "foundation/campaign/level_inventory.h"
#include "foundation/catalogue/character_inventory.h"
#include "foundation/catalogue/weapon_inventory.h"
#include "foundation/data_holder.h"

namespace zv::content {
namespace {

template <class Catalogue>
std::shared_ptr<Catalogue> LoadCatalogue(std::string_view file) {
    return std::make_shared<Catalogue>(Json::Load(file).As<Catalogue>());
}

}  // namespace

void FillHub(DataHolder& hub) {
    hub.ReadRemoteFile(Json::Load("tunables/remote.json"));
    hub.ReadHubFile(Json::Load("tunables/hub.json"));

    hub.weaponInventory = LoadCatalogue<Weapons::ShootingWeaponInventory>("catalogues/weapons.json");
    for (Weapons::ShootingWeapon& weapon : hub.weaponInventory->weapons) DressWeapon(weapon);
    hub.characterInventory = LoadCatalogue<Characters::ShootingCharacterInventory>("catalogues/characters.json");
    for (Characters::ShootingCharacter& character : hub.characterInventory->characters) DressCharacter(character);

    hub.levelInventory = std::make_shared<LevelSystem::LevelInventory>(LevelSystem::LevelInventory::Load());
    // An activity started from the home menu reads these before any level has been chosen.
    hub.currentEpisode = &hub.levelInventory->storyEpisodes.front();
    // Both pointers reach into `levelInventory`, so they must be set again if it is replaced or
    // its lists grow. The campaign needs at least one story episode, and that episode at least one
    // level.
    hub.currentLevel = &hub.currentEpisode->levels.front();
}

}  // namespace zv::content
