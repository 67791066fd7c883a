/*
 * Counts the rewarded adverts watched towards each unlock offer and works out how many it takes. A
 * goal holds the keys of its two saved values and points to the hub field with the number needed,
 * so the same methods serve all the offers below.
 */
#include "foundation/settings/advert_goal.h"

#include "engine/platform/preferences.h"
#include "foundation/data_holder.h"
#include "foundation/settings/saved_count.h"

namespace zv {

const AdvertGoal kEverythingGoal{"WatchedAdsForUnlockingEverything", "MaxAdsToWatchForUnlockingEverything",
                                 &Tunables::adsCountForUnlockingEverything, 10};
const AdvertGoal kAllLevelsGoal{"WatchedAdsForAllLevelsUnlocking", "MaxAdsToWatchForAllLevelsUnlocking",
                                &Tunables::adsCountForUnlockingAllLevels, 3};
const AdvertGoal kAllArenasGoal{"WatchedAdsForAllArenasUnlocking", "MaxAdsToWatchForAllArenasUnlocking",
                                &Tunables::adsCountForUnlockingAllArenas, 3};
const AdvertGoal kAllWeaponsGoal{"WatchedAdsForAllWeaponsUnlocking", "MaxAdsToWatchForAllWeaponsUnlocking",
                                 &Tunables::adsCountForUnlockingAllWeapons, 7};
const AdvertGoal kAllCharactersGoal{"WatchedAdsForAllCharactersUnlocking", "MaxAdsToWatchForAllCharactersUnlocking",
                                    &Tunables::adsCountForUnlockingAllCharacters, 6};

int AdvertGoal::Watched() const {
    return SavedCount(watchedKey);
}

void AdvertGoal::SetWatched(int count) const {
    Preferences::SetInt(watchedKey, count);
}

// The hub's number replaces the saved one and is saved in turn, so a later call without a hub
// still uses it. `resetLimit` therefore matters only without a hub, where it brings back
// `maxWithoutHub`.
int AdvertGoal::Max(bool resetLimit) const {
    int max = resetLimit ? -1 : Preferences::GetInt(maxKey, -1);
    if (DataHolder::instance) {
        max = (*DataHolder::instance).*hubMax;
    } else if (max == -1) {
        max = maxWithoutHub;
    }
    Preferences::SetInt(maxKey, max);
    return max;
}

std::string AdvertGoal::LabelText() const {
    const int max = Max();
    // Twelve watched of ten needed reads "10/10".
    return fmt::format("{}/{}", std::min(Watched(), max), max);
}

}  // namespace zv
