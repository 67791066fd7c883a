#pragma once

#include <string>

#include "engine/core/global.h"
#include "foundation/campaign/episode.h"
#include "foundation/settings/advert_goal.h"

/// Campaign progress. The current mode and level last for the run; what is unlocked is saved.

namespace zv::LevelSystem::LevelConstants {

/// Modes 0 to 2 are the story episodes; this one is the team matches.
inline constexpr int kTeamMode = 3;

// The current mode. Episodes are never null.
const Episode* GetCurrentMode();
const Episode* GetMode(int episodeNo);
/// 0 for an episode that is not a story episode.
int GetEpisodeIndex(const Episode* episode);
/// The team mode also draws its level.
void SetCurrentMode(int mode);
void SetCurrentMode(const Episode* episode);
void SetCurrentModeToNext();
bool IsMultiplayerMode();
/// The last story episode, with its last level unlocked.
bool IsLastStoryMode();
int LatestAdvancedModePlayed();
void SetLatestAdvancedModePlayed(int mode);

/// The current level, counted from 1. Every other level number here counts from 0 unless it says otherwise.
int GetCurrentLevel();
int GetCurrentLevel0Based();
void SetCurrentLevel(int level);
/// The next unlocked level, else level 0: of the next mode if the last level had been reached but not won.
void SetCurrentLevelToNext();
void SetCurrentLevelToNextForSkip();
int GetCurrentModeLatestLevelUnlocked();
int GetModeLatestLevelUnlocked(int episodeNo);
/// Brings progress that names no level back into range.
int GetLatestUnlockedLevelOfMode(int storyModeNo);
bool HasCompletedOneLevel();
bool IsCurrentLevelCoverMission();
bool IsLastLevelOfCurrentMode();
bool IsNextLevelLastLevelOfCurrentMode();

/// After a win.
void UnlockNextLevel();
/// After a skip, which never completes an episode.
void SkipLevel();
/// Opens and selects the story episode after the last completed one.
void UnlockNextMode();
// Neither takes a completion away.
void UnlockAllLevels();
void UnlockAllLevelsOfCurrentEpisode();
bool IsAllLevelsUnlocked();
bool AreAllArenasUnlocked();
void SetAllArenasUnlocked();
bool AllStoryLevelPlayed();
/// The first story episode that is not completed, else the team episode.
const Episode* GetLastUnlockedMode();

/// Whether the episode of team matches is open; its lock is the one answer, whatever an old save holds under
/// "BOSSCLEARED".
bool isMultiplayerUnlocked();

// What has been announced to the player.
bool IsBubbleArenaUnlocked();
void SetBubbleArenaUnlocked();
bool IsCoverArenaUnlocked();
void SetCoverArenaUnlocked();
bool IsMazeArenaUnlocked();
void SetMazeArenaUnlocked();
bool IsMultiplayerUnlockedPopupDisplayed();
void SetMultiplayerUnlockedPopupDisplayed();

/// The player is trying any level for an advert; winning and skipping unlock nothing meanwhile.
inline Global<bool> isUnlockTrialEnabled;
/// The next win is a trial's.
inline Global<bool> shouldWinCheckForTrialEnabled;
void SetUnlockAllLevelsOnTrail(bool value);
inline bool IsAllLevelsUnlockedOnTrail() {
    return *isUnlockTrialEnabled;
}
inline void SetWinCheckForTrialEnabled(bool value) {
    shouldWinCheckForTrialEnabled = value;
}
inline bool GetWinCheckForTrailEnabled() {
    return *shouldWinCheckForTrialEnabled;
}
/// The trial is not on offer.
constexpr bool ShouldDisableTryAnyLevelButton(bool) {
    return true;
}

// The offers that unlock after a number of adverts.
inline int GetWatchedAdsForAllLevelsUnlocking() {
    return kAllLevelsGoal.Watched();
}
inline void SetWatchedAdsForAllLevelsUnlocking(int count) {
    kAllLevelsGoal.SetWatched(count);
}
inline void IncrementWatchedAdsForAllLevelsUnlocking() {
    kAllLevelsGoal.Increment();
}
inline int GetMaxAdsToWatchForAllLevelsUnlocking(bool resetLimit) {
    return kAllLevelsGoal.Max(resetLimit);
}
inline bool IsWatchedAdsForAllLevelsUnlockingMaxLimitReached() {
    return kAllLevelsGoal.IsReached();
}
inline std::string GetWatchedAdsForLevelsLabelText() {
    return kAllLevelsGoal.LabelText();
}
bool ShouldDisableUnlockAllLevelsButton(bool shouldCheckLevelOnTrialUnlocked);

inline int GetWatchedAdsForAllArenasUnlocking() {
    return kAllArenasGoal.Watched();
}
inline void SetWatchedAdsForAllArenasUnlocking(int count) {
    kAllArenasGoal.SetWatched(count);
}
inline void IncrementWatchedAdsForAllArenasUnlocking() {
    kAllArenasGoal.Increment();
}
inline int GetMaxAdsToWatchForAllArenasUnlocking(bool resetLimit) {
    return kAllArenasGoal.Max(resetLimit);
}
inline bool IsWatchedAdsForAllArenasUnlockingMaxLimitReached() {
    return kAllArenasGoal.IsReached();
}
inline std::string GetWatchedAdsForArenasLabelText() {
    return kAllArenasGoal.LabelText();
}
bool ShouldDisableUnlockAllArenasButton(bool shouldCheckLevelOnTrialUnlocked);

void IncreaseLevelWonCountForAdsButtonDisplay();
int GetLevelWonCountForAdsButtonDisplay();
void IncreaseRewardedClaimCounter();
int GetRewardedClaimCounter();
bool ShouldShowRewardedClaimButton();

/// Every few cover levels is a boss level. `levelNo` counts from 1.
bool IsLevelBossMission(int levelNo);
bool IsCurrentLevelBossMission();
bool IsNextLevelBossMission();
bool WasLastLevelBossMission();

// How the last level or team match went, for the result menus.
/// The reward's coins are owed in the frame that saves the result, so that a game killed at any moment finds the result
/// both saved and paid, or neither. A defeat saves nothing else, so its coins are owed at once; a win is saved as its
/// win menu opens, which owes them then (`OweMissionReward`). A level that a revive has brought back is owed only what
/// its new result adds to what it has paid before.
void SetMissionStats(int headShot, int killed, int reward, bool isWon);
/// Owes whatever of the last result's reward is not owed yet.
void OweMissionReward();
MissionStats GetMissionStats();
void SetMultiplayerMissionStats(int team1Scores, int team2Scores);
MultiplayerMissionStats GetMultiplayerMissionStats();

/// The most kills that a team match asks for: each win raises the target by one, up to here.
constexpr int kMostWinKillCount = 100;
/// The kills that win a team match. A saved target outside 1 to the most gives way to the first one.
int GetMultiplayerWinKillCount();
void SetMultiplayerWinKillCount(int val);
void IncreaseMultiplayerWinKillCount();

}  // namespace zv::LevelSystem::LevelConstants
