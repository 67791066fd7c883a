/*
 * Builds the rewards for playing time and tries to swap out items the player already owns. Each
 * item goes into the list first, then is exchanged for a random locked one if owned, or for coins
 * if the catalogue lacks it. Because those draws do not look at the other rewards, a final pass
 * deals with duplicates. The catalogues come from the data holder, which must exist with both
 * loaded before a set is made.
 */
#include "foundation/catalogue/gameplay_time_reward.h"

#include "foundation/catalogue/character_inventory.h"
#include "foundation/catalogue/weapon_inventory.h"
#include "foundation/data_holder.h"
#include "foundation/util/helper_methods.h"

namespace zv {
namespace {

using Characters::ShootingCharacter;
using Weapons::ShootingWeapon;
using State = GameplayTimeRewardState;

constexpr int kCoinsPerPlace = 1000;

const auto& Armoury() {
    return *DataHolder::instance->weaponInventory;
}
const auto& Roster() {
    return *DataHolder::instance->characterInventory;
}

// On null the reward stays as it was, so a failed draw keeps the old item.
bool Hold(GameplayTimeReward& reward, const ShootingWeapon* weapon) {
    if (!weapon) return false;
    reward.name = weapon->weaponGameName;
    reward.prefName = weapon->key();
    reward.rewardState = State::Weapon;
    return true;
}

bool Hold(GameplayTimeReward& reward, const ShootingCharacter* character) {
    if (!character) return false;
    reward.name = character->characterGameName;
    reward.prefName = character->key();
    reward.rewardState = State::Character;
    return true;
}

template <class Item>
void AddItem(GameplayTimeRewards& rewards, int minutes, const Item* item) {
    rewards.push_back({.mintuesToPlay = minutes});
    if (!Hold(rewards.back(), item)) return TurnIntoCoins(rewards, static_cast<int>(rewards.size()) - 1);
    // `Hold` has set the kind by now, which tells the draw which catalogue to use. With nothing
    // locked left, the owned item stays.
    if (!item->IsLocked()) DrawLockedItem(rewards.back());
}

int LockedChoices(State state, const std::vector<WEAPONMESH>& showable) {
    // The model list narrows weapons alone, as in the draw.
    if (state == State::Character) return Roster().LockedCharactersCount();
    return showable.empty() ? Armoury().LockedWeaponsCount() : Armoury().LockedWeaponsCount(showable, false);
}

}  // namespace

GameplayTimeRewards MakeGameplayTimeRewards() {
    GameplayTimeRewards rewards;
    AddItem(rewards, 2, Armoury().GetWeaopn(WEAPONMESH::UMP45));
    AddItem(rewards, 5, Roster().GetCharacter(CharacterName::LISA));
    rewards.push_back({.name = "3000 COINS", .coinsAmount = 3000, .mintuesToPlay = 10});
    AddItem(rewards, 15, Roster().GetCharacter(CharacterName::SUCIDE));
    AddItem(rewards, 20, Armoury().GetWeaopn(WEAPONMESH::FLAMETHROWER));
    ReplaceDuplicateItems(rewards);
    return rewards;
}

bool DrawLockedItem(GameplayTimeReward& reward, std::string_view exceptKey, const std::vector<WEAPONMESH>& showable) {
    if (reward.rewardState == State::Character) return Hold(reward, Roster().GetRandomLockedCharacter(exceptKey));
    return Hold(reward, RandomLocked(Armoury().weapons, [&](const ShootingWeapon& weapon) {
                    return weapon.key() != exceptKey &&
                           (showable.empty() || HelperMethods::Contains(showable, weapon.weaponType));
                }));
}

void TurnIntoCoins(GameplayTimeRewards& rewards, int index) {
    GameplayTimeReward& reward = rewards.at(index);
    // Index 3 gives (3 + 1) * 1000 = 4000 coins.
    reward.coinsAmount = (index + 1) * kCoinsPerPlace;
    reward.name = fmt::format("{} COINS", reward.coinsAmount);
    reward.prefName.clear();
    reward.rewardState = State::Coins;
    reward.isRewardChanged = true;
}

void ReplaceDuplicateItems(GameplayTimeRewards& rewards, const std::vector<WEAPONMESH>& showable) {
    // Going from the end keeps the earlier of two equal rewards; index 0 is never replaced.
    for (int index = static_cast<int>(rewards.size()) - 1; index > 0; --index) {
        const std::string key = rewards[index].prefName;
        // Coins share the empty key and are not duplicates.
        if (key.empty() || std::ranges::count(rewards, key, &GameplayTimeReward::prefName) < 2) continue;
        // One locked item may be the duplicate itself. If `FLAMETHROWER` is the last locked
        // weapon, an owned `UMP45` draws it too, so index 4 turns into 5000 coins.
        if (LockedChoices(rewards[index].rewardState, showable) < 2) {
            TurnIntoCoins(rewards, index);
        } else {
            DrawLockedItem(rewards[index], key, showable);
        }
    }
}

}  // namespace zv
