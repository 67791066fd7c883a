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

/// The levels of each story arena: a count of wins or levels beyond them could never be reached.
constexpr int kArenaLevels = 12;

/// What each served whole number must keep to for the game to be played with it.
struct RemoteRange {
    std::string_view key;
    int least;
    int most;
};
constexpr RemoteRange kRemoteRanges[] = {
    // Adverts to watch for an unlock: none would hand everything over at the first look, and past a hundred the
    // button is a wall.
    {"adsCountForUnlockingEverything", 1, 100},
    {"adsCountForUnlockingAllLevels", 1, 100},
    {"adsCountForUnlockingAllArenas", 1, 100},
    {"adsCountForUnlockingAllCharacters", 1, 100},
    {"adsCountForUnlockingAllWeapons", 1, 100},
    {"numberOFLevelsWithoutRewardOnSummary", 0, kArenaLevels},
    {"winsRequiredForMultiplayerModeUnlocking", 0, kArenaLevels},
    {"winsRequiredForNextModeUnlocking", 0, kArenaLevels},
    {"multiplayerInitialWinKillCount", 1, LevelSystem::LevelConstants::kMostWinKillCount},
    // A gift every win at the most, and at least one in a hundred wins.
    {"levelsWinCountForGift", 1, 100},
    // Every so many maze rivals stands still: 0 for none, at most every tenth so that some ever do.
    {"staticEnemiesRatioWithTotalEnemiesInMaze", 0, 10},
    // Touches of the dragon's fire that paint the hero out: one would end the run at the first.
    {"dragonHitsForPlayerDeath", 2, 10},
};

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
    for (const RemoteRange& range : kRemoteRanges) ReadWithin(file[range.key], range.least, range.most);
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
