/*
 * Keeps the saved announcements and advert counters, works out boss levels, and carries the last
 * result to the menus. SetMissionStats stores a result and marks its reward as not yet owed;
 * OweMissionReward then hands the unpaid part to GameConstants::OweCoins, once for each result.
 * What a level has already paid is remembered on the running mode, so it lasts through a revive.
 */
#include "engine/core/log.h"
#include "foundation/data_holder.h"
#include "foundation/modes/mode_manager.h"
#include "foundation/settings/game_constants.h"
#include "foundation/settings/level_constants.h"
#include "foundation/settings/saved_count.h"
#include "foundation/settings/saved_flag.h"

// The announcements, counters and statistics kept beside the campaign's progress.

namespace zv::LevelSystem::LevelConstants {
namespace {

// The arena keys are older than the arenas' present names.
constexpr SavedFlag kBubbleAnnounced{"BubbleArenaUnlocked"};
// The key names the maze, yet the flag is the cover arena's. Correcting it would lose what players
// have saved, or mix it up with another arena's.
constexpr SavedFlag kCoverAnnounced{"MazeArenaUnlocked"};
constexpr SavedFlag kMazeAnnounced{"SnowArenaUnlocked"};
constexpr SavedFlag kTeamPopupShown{"MultiplayerUnlockedPopupDisplayed"};
constexpr std::string_view kLevelsWonKey = "LevelWonCountForAdsButtonDisplay";
constexpr std::string_view kClaimCounterKey = "RewardedClaimCounter";
constexpr std::string_view kKillTargetKey = "MultiplayerWinKillCount";

constexpr int kBossIntervalWithoutHub = 4;
constexpr int kKillTargetWithoutHub = 30;
constexpr int kClaimLimitWithoutHub = 5;

Global<MissionStats> missionStats;
/// Whether the last result's reward is owed yet.
Global<bool> isRewardOwed;
Global<MultiplayerMissionStats> multiplayerMissionStats;

int LevelsWithoutRewardedClaim() {
    return DataHolder::TunableOr(&Tunables::numberOFLevelsWithoutRewardOnSummary, kClaimLimitWithoutHub);
}

/// The part of a result's reward that its level has not been paid yet.
int Unpaid(int reward) {
    const Ref<ModeManager> mode = RunningMode();
    if (!mode) return reward;
    // A first result of 40 returns 40 and is remembered; after a revive, a result of 60 returns
    // 20. A result of 30 instead would return -10, which OweCoins ignores, and the remembered 40
    // stays.
    const int paid = mode->coinsPaid;
    mode->coinsPaid = std::max(paid, reward);
    return reward - paid;
}

bool ShouldDisableOffer(bool isUnlocked, bool shouldCheckTrial) {
    return (shouldCheckTrial && *isUnlockTrialEnabled) || isUnlocked || !DataHolder::ShouldShowAdsButtons();
}

}  // namespace

bool IsBubbleArenaUnlocked() {
    return kBubbleAnnounced.Get();
}
void SetBubbleArenaUnlocked() {
    kBubbleAnnounced.Set();
}
bool IsCoverArenaUnlocked() {
    return kCoverAnnounced.Get();
}
void SetCoverArenaUnlocked() {
    kCoverAnnounced.Set();
}
bool IsMazeArenaUnlocked() {
    return kMazeAnnounced.Get();
}
void SetMazeArenaUnlocked() {
    kMazeAnnounced.Set();
}
bool IsMultiplayerUnlockedPopupDisplayed() {
    return kTeamPopupShown.Get();
}
void SetMultiplayerUnlockedPopupDisplayed() {
    kTeamPopupShown.Set();
}

bool ShouldDisableUnlockAllLevelsButton(bool shouldCheckLevelOnTrialUnlocked) {
    return ShouldDisableOffer(IsAllLevelsUnlocked(), shouldCheckLevelOnTrialUnlocked);
}

bool ShouldDisableUnlockAllArenasButton(bool shouldCheckLevelOnTrialUnlocked) {
    return ShouldDisableOffer(AreAllArenasUnlocked(), shouldCheckLevelOnTrialUnlocked);
}

void IncreaseLevelWonCountForAdsButtonDisplay() {
    AddToSavedCount(kLevelsWonKey, 1);
}

int GetLevelWonCountForAdsButtonDisplay() {
    return SavedCount(kLevelsWonKey);
}

void IncreaseRewardedClaimCounter() {
    const int next = GetRewardedClaimCounter() + 1;
    // The counter stops at the limit: with a limit of 5, the step from 4 to 5 is saved and a sixth
    // is not.
    if (next <= LevelsWithoutRewardedClaim()) Preferences::SetInt(kClaimCounterKey, next);
}

int GetRewardedClaimCounter() {
    return SavedCount(kClaimCounterKey);
}

bool ShouldShowRewardedClaimButton() {
    // Goes by progress in the first story episode, not by the claim counter. Levels count from 0
    // here, so a limit of 5 is met when the sixth level opens.
    return DataHolder::ShouldShowAdsButtons() && GetModeLatestLevelUnlocked(0) >= LevelsWithoutRewardedClaim();
}

bool IsLevelBossMission(int levelNo) {
    const int interval = DataHolder::TunableOr(&Tunables::coverLevelBossInterval, kBossIntervalWithoutHub);
    // An interval of 0 means no boss levels, and testing it first avoids dividing by zero. An
    // interval of 4 gives levels 4, 8 and 12.
    return interval != 0 && levelNo % interval == 0;
}

bool IsCurrentLevelBossMission() {
    return IsLevelBossMission(GetCurrentLevel());
}
bool IsNextLevelBossMission() {
    return IsLevelBossMission(GetCurrentLevel() + 1);
}
bool WasLastLevelBossMission() {
    // Level 1 has none before it, and without the first test level 0 would pass as a boss level,
    // as 0 % 4 is 0.
    return GetCurrentLevel() > 1 && IsLevelBossMission(GetCurrentLevel() - 1);
}

void SetMissionStats(int headShot, int killed, int reward, bool isWon) {
    missionStats = MissionStats{headShot, killed, reward};
    // Reset after the new stats are stored and before OweMissionReward, which would otherwise take
    // this result for one already owed.
    isRewardOwed = false;
    if (!isWon) OweMissionReward();
}

void OweMissionReward() {
    // Sets the flag and reads its old value in one step, so a second call for the same result adds
    // nothing.
    if (std::exchange(*isRewardOwed, true)) return;
    GameConstants::OweCoins(Unpaid(missionStats->totalReward));
}
MissionStats GetMissionStats() {
    return *missionStats;
}

void SetMultiplayerMissionStats(int team1Scores, int team2Scores) {
    multiplayerMissionStats = MultiplayerMissionStats{team1Scores, team2Scores};
}

MultiplayerMissionStats GetMultiplayerMissionStats() {
    return *multiplayerMissionStats;
}

int GetMultiplayerWinKillCount() {
    const int saved = Preferences::GetInt(kKillTargetKey);
    if (saved > kMostWinKillCount) Log::Warning("The saved kill target {} is refused for the first one", saved);
    if (saved <= 0 || saved > kMostWinKillCount) {
        // Saves the replacement as well, so the read below returns it and later calls find a valid
        // target.
        SetMultiplayerWinKillCount(
            DataHolder::TunableOr(&Tunables::multiplayerInitialWinKillCount, kKillTargetWithoutHub));
    }
    return SavedCount(kKillTargetKey);
}

void SetMultiplayerWinKillCount(int val) {
    Preferences::SetInt(kKillTargetKey, val);
}
void IncreaseMultiplayerWinKillCount() {
    // Reading through the getter replaces a target out of range before it is raised. From 99 it
    // goes to 100 and stays there.
    SetMultiplayerWinKillCount(std::min(GetMultiplayerWinKillCount() + 1, kMostWinKillCount));
}

}  // namespace zv::LevelSystem::LevelConstants
