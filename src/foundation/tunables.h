#pragma once

#include <string>
#include <variant>
#include <vector>

#include "engine/core/enum_names.h"
#include "foundation/campaign/difficulty.h"

namespace zv {

class Json;

/// What a full gift meter gives.
NAMED_ENUM(GiftState, Character, Weapon, Coins)

/// The numbers and switches that designers set in content/tunables. They are read as fields of the `DataHolder`.
struct Tunables {
    // remote.json: remote configuration may replace these.
    int adsCountForUnlockingEverything = 0;
    int adsCountForUnlockingAllLevels = 0;
    int adsCountForUnlockingAllArenas = 0;
    int adsCountForUnlockingAllCharacters = 0;
    int adsCountForUnlockingAllWeapons = 0;
    /// The levels of the first episode before the win menu offers its advert claim.
    int numberOFLevelsWithoutRewardOnSummary = 2;
    int winsRequiredForMultiplayerModeUnlocking = 6;
    int multiplayerInitialWinKillCount = 0;
    bool shouldShowBannerAdInGameplay = false;
    std::string firstThreeLevelDifficulty = "1.5,3,5";
    bool showOfferPopupFromWeaponShop = false;
    int levelsWinCountForGift = 0;
    bool disableCharacterSelectionMenuInGiftFlow = false;
    bool enableStaticEnemiesInMaze = false;
    int staticEnemiesRatioWithTotalEnemiesInMaze = 2;
    int winsRequiredForNextModeUnlocking = 6;
    int dragonHitsForPlayerDeath = 3;
    bool isMultiplayerModeUnlockedInitially = false;
    std::vector<EpisodeDifficultyData> episodeDifficultyDatas;
    /// The weapon and character menus offer unlocking by advert.
    bool enableAds = false;
    int appOpenADConvertSessionNo = 0;

    // hub.json.
    /// The wins before the menus show their advert buttons.
    int levelWinCountForAdsButtonActivation = 10;
    int levelsToPlayForSummaryRateUsPopup = 5;
    std::vector<GiftState> giftsFlow;
    int coverLevelBossInterval = 4;
    int coverBossPlayerDamageMultiplier = 15;
    bool isPalletSystemOn = false;
    int initialPalletsCount = 0;
    int palletsRewardOnEveryWin = 0;
    int palletsRewardOnGameStart = 0;
    bool enableFadedUIElementsOnHud = false;
    /// Each activity's first play and the rotation's first items cost no advert.
    bool shouldGiveFreeStuff = false;

    // hub.json: the developers' switches, applied at launch.
    bool disableAds = false;
    int addCoinsinitially = 0;
    bool unlockAllLevels = false;
    bool unlockAllWeapons = false;
    bool unlockAllCharacters = false;
    bool allowTesting = false;

    /// Both throw `DataError`.
    void ReadRemoteFile(const Json& file);
    void ReadHubFile(const Json& file);
};

/// A remote key and the tunable that it sets.
struct RemoteTunable {
    std::string_view key;
    std::variant<int Tunables::*, bool Tunables::*, std::string Tunables::*,
                 std::vector<EpisodeDifficultyData> Tunables::*>
        field;
};

/// In the order they are copied.
const std::vector<RemoteTunable>& RemoteTunables();

}  // namespace zv
