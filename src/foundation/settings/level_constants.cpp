/*
 * Moves the player through the campaign and opens levels and episodes. The current mode and level
 * are plain indices held in memory, while unlocked progress is read and written through the
 * Episode objects. A change of mode or level is also copied to the DataHolder as pointers to the
 * episode and level. After a win, UnlockNextLevel has to run before SetCurrentLevelToNext, because
 * the step forward goes no further than the latest unlocked level. Campaign dereferences the
 * DataHolder, so that must exist before an episode is looked up.
 */
#include "foundation/settings/level_constants.h"

#include <array>

#include "foundation/campaign/level_inventory.h"
#include "foundation/data_holder.h"
#include "foundation/settings/common_functionality.h"
#include "foundation/settings/saved_flag.h"

// Where the player stands in the campaign, and how that moves on.

namespace zv::LevelSystem::LevelConstants {
namespace {

namespace Message = VantorUI::NotificationMessage;
using VantorUI::CommonFunctionality::SetNotificationMessage;

constexpr std::string_view kLatestModeKey = "LatestAdvancedModePlayed";
constexpr SavedFlag kAllLevelsUnlocked{"IsAllLevelsUnlocked"};
// Indexed by mode number, so the order must follow the story episodes, with the team matches last
// at kTeamMode.
constexpr std::array kModeInvitations{Message::NormalMission, Message::SnowHuntMode, Message::RedSectorHuntMode,
                                      Message::MultiplayerMode};

Global<int> currentMode;
Global<int> currentLevel;

const LevelInventory& Campaign() {
    return *DataHolder::instance->levelInventory;
}

std::vector<const Episode*> Arenas() {
    std::vector<const Episode*> arenas;
    for (const Episode& episode : Campaign().storyEpisodes) arenas.push_back(&episode);
    arenas.push_back(&Campaign().multiplayerEpisode);
    return arenas;
}

void TellHubOfMode() {
    const Ref<DataHolder> hub = DataHolder::instance;
    if (!hub) return;
    hub->shouldDisplayInstructionCutScene = true;
    hub->currentEpisode = GetCurrentMode();
    // Drawn afresh at each call, without touching the currentLevel index. For a story mode the
    // hub's level stays as it was until SetCurrentLevel is called.
    if (IsMultiplayerMode()) hub->currentLevel = &Random().Pick(hub->currentEpisode->levels);
}

void AdvanceLevel() {
    const Episode& episode = *GetCurrentMode();
    const int latest = episode.LatestUnlockedLevel();
    // In an episode of ten levels with latest at 4, level 3 moves on to 4, but level 4 goes back
    // to 0 in the same mode. With latest at 9, level 9 goes to level 0 of the next mode. Once that
    // level is won latest is 10, and the player starts the same mode again.
    if (*currentLevel < std::min(latest, episode.MaxNoOfLevels0Based())) {
        ++*currentLevel;
        return;
    }
    SetCurrentLevel(0);
    if (latest == episode.MaxNoOfLevels0Based()) SetCurrentModeToNext();
}

void OpenEveryLevel(const Episode& episode) {
    // Winning the last of ten levels raises latest to 10, and without this test it would be set
    // back to 9.
    if (!episode.IsLastLevelUnlocked()) episode.SetLatestUnlockedLevel(episode.MaxNoOfLevels0Based());
}

void UnlockAllBeforeFinale() {
    if (!IsLastStoryMode() || !IsNextLevelLastLevelOfCurrentMode()) return;
    UnlockAllLevels();
    Log::Warning("The last level is next: all levels are unlocked");
}

}  // namespace

const Episode* GetCurrentMode() {
    return *currentMode < std::ssize(Campaign().storyEpisodes) ? GetMode(*currentMode) : &Campaign().multiplayerEpisode;
}

const Episode* GetMode(int episodeNo) {
    return &Campaign().storyEpisodes.at(episodeNo);
}

int GetEpisodeIndex(const Episode* episode) {
    for (int index = 0; index < std::ssize(Campaign().storyEpisodes); ++index) {
        if (GetMode(index) == episode) return index;
    }
    return 0;
}

void SetCurrentMode(int mode) {
    // Must be set first: TellHubOfMode and IsMultiplayerMode both work from this index.
    currentMode = mode;
    if (mode >= 0 && mode < std::ssize(kModeInvitations)) SetNotificationMessage(kModeInvitations[mode], true);
    TellHubOfMode();
    if (DataHolder::instance && !IsMultiplayerMode()) Campaign().SetLastStoryEpisodePlayed(mode);
    SetLatestAdvancedModePlayed(mode);
}

void SetCurrentMode(const Episode* episode) {
    // An episode outside the story list ends up as mode 0, so select the team matches by number,
    // with kTeamMode.
    SetCurrentMode(GetEpisodeIndex(episode));
}

void SetCurrentModeToNext() {
    // Goes 0, 1, 2, 3 and back to 0. Unlike SetCurrentMode, this neither sets a notification nor
    // saves the mode.
    currentMode = *currentMode < kTeamMode ? *currentMode + 1 : 0;
    TellHubOfMode();
}

bool IsMultiplayerMode() {
    return GetCurrentMode() == &Campaign().multiplayerEpisode;
}

bool IsLastStoryMode() {
    return GetCurrentMode() == &Campaign().storyEpisodes.back() && GetCurrentMode()->IsLastLevelUnlocked();
}

int LatestAdvancedModePlayed() {
    return std::clamp(Preferences::GetInt(kLatestModeKey), 0, kTeamMode);
}
void SetLatestAdvancedModePlayed(int mode) {
    Preferences::SetInt(kLatestModeKey, mode);
}

int GetCurrentLevel() {
    return *currentLevel + 1;
}
int GetCurrentLevel0Based() {
    return *currentLevel;
}

void SetCurrentLevel(int level) {
    currentLevel = level;
    const Ref<DataHolder> hub = DataHolder::instance;
    if (hub && hub->currentEpisode) hub->currentLevel = &hub->currentEpisode->levels.at(level);
}

void SetCurrentLevelToNext() {
    AdvanceLevel();
    // AdvanceLevel may have moved just the index, or changed the mode after choosing the level, so
    // both pointers are set again. The episode goes first because SetCurrentLevel looks the level
    // up in it.
    DataHolder::instance->currentEpisode = GetCurrentMode();
    SetCurrentLevel(*currentLevel);
}

void SetCurrentLevelToNextForSkip() {
    if (*isUnlockTrialEnabled) {
        // A trial may play locked levels, whereas AdvanceLevel would send the player back to 0 at
        // the latest unlocked one.
        ++*currentLevel;
    } else {
        AdvanceLevel();
    }
}

int GetCurrentModeLatestLevelUnlocked() {
    return GetCurrentMode()->LatestUnlockedLevel();
}
int GetModeLatestLevelUnlocked(int episodeNo) {
    return GetMode(episodeNo)->LatestUnlockedLevel();
}

int GetLatestUnlockedLevelOfMode(int storyModeNo) {
    const Episode& episode = *GetMode(storyModeNo);
    const int latest = std::clamp(episode.LatestUnlockedLevel(), 0, episode.MaxNoOfLevels0Based());
    if (latest != episode.LatestUnlockedLevel()) {
        episode.SetLatestUnlockedLevel(latest);
        currentLevel = latest;
    }
    return latest;
}

bool HasCompletedOneLevel() {
    return std::ranges::any_of(Campaign().storyEpisodes, [](const Episode& e) { return e.LatestUnlockedLevel() > 0; });
}

bool IsCurrentLevelCoverMission() {
    const Level* level = DataHolder::instance ? DataHolder::instance->currentLevel : nullptr;
    return level && level->modeType == MODETYPE::COVER;
}

bool IsLastLevelOfCurrentMode() {
    return *currentLevel + 1 == GetCurrentMode()->levelCount();
}
bool IsNextLevelLastLevelOfCurrentMode() {
    return *currentLevel + 2 == GetCurrentMode()->levelCount();
}

void UnlockNextLevel() {
    if (*isUnlockTrialEnabled) return;
    const Episode& episode = *GetCurrentMode();
    const int latest = episode.LatestUnlockedLevel();
    // Replaying an earlier level unlocks nothing: with latest at 4, a win on level 2 leaves it at
    // 4.
    if (*currentLevel == latest && !episode.IsCompleted()) episode.SetLatestUnlockedLevel(latest + 1);
    SetNotificationMessage(IsNextLevelBossMission() ? Message::BossRound : Message::NormalMission, true);
    // Has to follow the unlock, since IsLastStoryMode asks whether the last level is open. In ten
    // levels, winning index 8 first raises latest to 9, and then 8 + 2 equals the count.
    UnlockAllBeforeFinale();
}

void SkipLevel() {
    if (*isUnlockTrialEnabled) return;
    const Episode& episode = *GetCurrentMode();
    if (!episode.IsLastLevelUnlocked()) episode.SetLatestUnlockedLevel(episode.LatestUnlockedLevel() + 1);
    UnlockAllBeforeFinale();
}

void UnlockNextMode() {
    const int count = static_cast<int>(Campaign().storyEpisodes.size());
    int next = count;
    // Searches backwards for the last completed episode and leaves next at the one after it. With
    // three episodes and the first two completed, it stops at next = 2. A result of 0 means that
    // none is completed, and 3 that no story episode follows.
    for (; next > 0; --next) {
        const Episode& episode = *GetMode(next - 1);
        Log::Warning("{} completed: {}", episode.name, episode.IsCompleted());
        if (episode.IsCompleted()) break;
    }
    if (next == 0 || next == count) return;

    GetMode(next)->SetIsLocked(false);
    Campaign().SetLastStoryEpisodePlayed(next);
    currentMode = next;
    DataHolder::instance->currentEpisode = GetMode(next);
}

void UnlockAllLevels() {
    kAllLevelsUnlocked.Set();
    for (const Episode* arena : Arenas()) OpenEveryLevel(*arena);
}

void UnlockAllLevelsOfCurrentEpisode() {
    OpenEveryLevel(*GetCurrentMode());
}
bool IsAllLevelsUnlocked() {
    return kAllLevelsUnlocked.GetAndSettle();
}
bool AreAllArenasUnlocked() {
    return std::ranges::none_of(Arenas(), &Episode::IsLocked);
}
bool isMultiplayerUnlocked() {
    return !Campaign().multiplayerEpisode.IsLocked();
}

void SetAllArenasUnlocked() {
    for (const Episode* arena : Arenas()) arena->SetIsLocked(false);
}

bool AllStoryLevelPlayed() {
    return std::ranges::all_of(Campaign().storyEpisodes, &Episode::IsCompleted);
}

const Episode* GetLastUnlockedMode() {
    const auto open = std::ranges::find_if_not(Campaign().storyEpisodes, &Episode::IsCompleted);
    return open == Campaign().storyEpisodes.end() ? &Campaign().multiplayerEpisode : &*open;
}

void SetUnlockAllLevelsOnTrail(bool value) {
    isUnlockTrialEnabled = value;
    // Ending the trial leaves this flag set, so a win can still be recognised as the trial's until
    // SetWinCheckForTrialEnabled clears it.
    if (value) shouldWinCheckForTrialEnabled = true;
}

}  // namespace zv::LevelSystem::LevelConstants
