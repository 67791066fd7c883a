/*
 * Collects the preference values of a player who is past the first-run steps, starting at episode
 * 0, level 0. Values go in through With, so a later call overrides what the constructor chose.
 */
#include "support/game/save.h"

namespace zv::drive {
namespace {

struct EpisodeKeys {
    const char* lock;
    const char* progress;
};

// Indexed by episode number; the digits in the progress keys run in another order, 3, 1, 2.
constexpr EpisodeKeys kEpisodes[] = {{"MazeArena", "Mode3LatestUnlockedLevel"},
                                     {"BubbleArena", "Mode1LatestUnlockedLevel"},
                                     {"CoverArena", "Mode2LatestUnlockedLevel"}};
constexpr int kLevelsPerEpisode = 12;

}  // namespace

Save::Save() {
    for (const char* done : {"ConsentAppTracking", "IsPrivacyPolicyAccepted", "StoryTutorialPlayed",
                             "FlagCaptureActvityTutorial", "HasUserRatedApp", "MultiplayerUnlockedPopupDisplayed"}) {
        With(done, 1);
    }
    // An item is owned when its lock is 0.
    for (const char* off : {"RIFLE_M4A1S", "CHARACTER_CAPTAIN", "ShouldGiveDefaultWeaponFromHome", "ADS_KEY"})
        With(off, 0);
    With("LastSelectedWeapon", "RIFLE_M4A1S").With("currentWeaponMeshType", "RIFLE");
    With("LastSelectedCharacter", "CHARACTER_CAPTAIN").With("currentCharacterMeshType", "CAPTION");
    With("RewardToClaim", 7).AtLevel(0, 0);
}

// AtLevel(1, 3) stores progress 12 for episode 0 and 3 for episode 1, and leaves episode 2's keys
// alone. The episode must be 0 to 2.
Save& Save::AtLevel(int episode, int level) {
    for (int i = 0; i <= episode; ++i) {
        With(kEpisodes[i].lock, 1).With(kEpisodes[i].progress, i < episode ? kLevelsPerEpisode : level);
    }
    return With("LastStoryEpisodePlayed", episode).With("LatestAdvancedModePlayed", episode);
}

Save& Save::With(std::string key, Preferences::Value value) {
    // Dropping the old entry first keeps one value per key.
    std::erase_if(values_, [&](const auto& entry) { return entry.first == key; });
    values_.emplace_back(std::move(key), std::move(value));
    return *this;
}

}  // namespace zv::drive
