#include "foundation/tunables.h"

#include "foundation/settings/level_constants.h"
#include "foundation/util/checked_values.h"

namespace zv {
namespace {

void ReadTunable(const Json& json, int& value) {
    value = ReadAtLeast(json, 0);
}
void ReadTunable(const Json& json, bool& value) {
    value = json.As<bool>();
}
void ReadTunable(const Json& json, std::string& value) {
    value = json.As<std::string>();
}

void ReadTunable(const Json& json, std::vector<EpisodeDifficultyData>& value) {
    if (!json.isRecord()) json.Fail("a record");
    value = JsonUtilityOverride::FromJson(json.Dump());
}

/// Adverts to watch for an unlock: a goal of none would hand everything over at the first look.
constexpr std::string_view kAdvertGoalKeys[] = {"adsCountForUnlockingEverything", "adsCountForUnlockingAllLevels",
                                                "adsCountForUnlockingAllArenas", "adsCountForUnlockingAllCharacters",
                                                "adsCountForUnlockingAllWeapons"};

}  // namespace

const std::vector<RemoteTunable>& RemoteTunables() {
    static const std::vector<RemoteTunable> kTunables{
        {"adsCountForUnlockingEverything", &Tunables::adsCountForUnlockingEverything},
        {"adsCountForUnlockingAllLevels", &Tunables::adsCountForUnlockingAllLevels},
        {"adsCountForUnlockingAllArenas", &Tunables::adsCountForUnlockingAllArenas},
        {"adsCountForUnlockingAllCharacters", &Tunables::adsCountForUnlockingAllCharacters},
        {"adsCountForUnlockingAllWeapons", &Tunables::adsCountForUnlockingAllWeapons},
        {"numberOFLevelsWithoutRewardOnSummary", &Tunables::numberOFLevelsWithoutRewardOnSummary},
        {"winsRequiredForMultiplayerModeUnlocking", &Tunables::winsRequiredForMultiplayerModeUnlocking},
        {"multiplayerInitialWinKillCount", &Tunables::multiplayerInitialWinKillCount},
        {"shouldShowBannerAdInGameplay", &Tunables::shouldShowBannerAdInGameplay},
        {"firstThreeLevelDifficulty", &Tunables::firstThreeLevelDifficulty},
        {"showOfferPopupFromWeaponShop", &Tunables::showOfferPopupFromWeaponShop},
        {"levelsWinCountForGift", &Tunables::levelsWinCountForGift},
        {"disableCharacterSelectionMenuInGiftFlow", &Tunables::disableCharacterSelectionMenuInGiftFlow},
        {"enableStaticEnemiesInMaze", &Tunables::enableStaticEnemiesInMaze},
        {"staticEnemiesRatioWithTotalEnemiesInMaze", &Tunables::staticEnemiesRatioWithTotalEnemiesInMaze},
        {"winsRequiredForNextModeUnlocking", &Tunables::winsRequiredForNextModeUnlocking},
        {"dragonHitsForPlayerDeath", &Tunables::dragonHitsForPlayerDeath},
        {"isMultiplayerModeUnlockedInitially", &Tunables::isMultiplayerModeUnlockedInitially},
        {"LevelDifficultyData", &Tunables::episodeDifficultyDatas},
        {"enableAds", &Tunables::enableAds},
        {"appOpenADConvertSessionNo", &Tunables::appOpenADConvertSessionNo},
    };
    return kTunables;
}

void Tunables::ReadRemoteFile(const Json& file) {
    for (const RemoteTunable& tunable : RemoteTunables()) {
        std::visit([&](auto field) { ReadTunable(file[tunable.key], this->*field); }, tunable.field);
    }
    ReadAtLeast(file["levelsWinCountForGift"], 1);
    for (const std::string_view key : kAdvertGoalKeys) ReadAtLeast(file[key], 1);
    if (ReadAtLeast(file["multiplayerInitialWinKillCount"], 1) > LevelSystem::LevelConstants::kMostWinKillCount)
        file["multiplayerInitialWinKillCount"].Fail(
            fmt::format("a number of at most {}", LevelSystem::LevelConstants::kMostWinKillCount));
}

void Tunables::ReadHubFile(const Json& file) {
    ReadTunable(file["levelWinCountForAdsButtonActivation"], levelWinCountForAdsButtonActivation);
    levelsToPlayForSummaryRateUsPopup = ReadAtLeast(file["levelsToPlayForSummaryRateUsPopup"], 1);
    ReadNonEmptyList(file["giftsFlow"]);
    giftsFlow = file["giftsFlow"].As<std::vector<GiftState>>();
    ReadTunable(file["coverLevelBossInterval"], coverLevelBossInterval);
    ReadTunable(file["coverBossPlayerDamageMultiplier"], coverBossPlayerDamageMultiplier);
    ReadTunable(file["isPalletSystemOn"], isPalletSystemOn);
    ReadTunable(file["initialPalletsCount"], initialPalletsCount);
    ReadTunable(file["palletsRewardOnEveryWin"], palletsRewardOnEveryWin);
    ReadTunable(file["palletsRewardOnGameStart"], palletsRewardOnGameStart);
    ReadTunable(file["enableFadedUIElementsOnHud"], enableFadedUIElementsOnHud);
    ReadTunable(file["shouldGiveFreeStuff"], shouldGiveFreeStuff);
    ReadTunable(file["disableAds"], disableAds);
    ReadTunable(file["addCoinsinitially"], addCoinsinitially);
    ReadTunable(file["unlockAllLevels"], unlockAllLevels);
    ReadTunable(file["unlockAllWeapons"], unlockAllWeapons);
    ReadTunable(file["unlockAllCharacters"], unlockAllCharacters);
    ReadTunable(file["allowTesting"], allowTesting);
}

}  // namespace zv
