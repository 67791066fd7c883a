#pragma once

#include <functional>
#include <string>
#include <vector>

#include "foundation/catalogue/weapon_kinds.h"

namespace zv {

NAMED_ENUM(GameplayTimeRewardState, Character, Coins, Weapon)

/// One of the five rewards for time spent playing.
struct GameplayTimeReward {
    std::string name;
    /// The item's saved key; empty for coins.
    std::string prefName;
    GameplayTimeRewardState rewardState = GameplayTimeRewardState::Coins;
    int coinsAmount = 0;
    /// It was an item and has turned into coins.
    bool isRewardChanged = false;
    bool isRewardGiven = false;
    int mintuesToPlay = 0;
};

using GameplayTimeRewards = std::vector<GameplayTimeReward>;

/// A fresh set in order of minutes, from the hub's catalogues, with locked items in place of owned ones.
GameplayTimeRewards MakeGameplayTimeRewards();
/// Gives the reward at `index` another locked item of its kind than `exceptKey`; false when there is none. A weapon
/// must have one of the `showable` models, unless that list is empty.
bool DrawLockedItem(GameplayTimeReward& reward, std::string_view exceptKey = {},
                    const std::vector<WEAPONMESH>& showable = {});
/// Later rewards are worth more.
void TurnIntoCoins(GameplayTimeRewards& rewards, int index);
/// Where several rewards hold one item, the last of them gets another, or coins when fewer than two are locked.
void ReplaceDuplicateItems(GameplayTimeRewards& rewards, const std::vector<WEAPONMESH>& showable = {});

}  // namespace zv
