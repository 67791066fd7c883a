#pragma once

#include <vector>

#include "foundation/campaign/difficulty.h"
#include "foundation/campaign/episode.h"

namespace zv {
class Json;
}

namespace zv::LevelSystem {

/// The campaign. An activity plays the first level of its own episode, wherever it was started from.
struct LevelInventory {
    std::vector<Episode> storyEpisodes;
    Episode multiplayerEpisode;
    /// The roof-top elimination.
    Episode bossEpisode;
    /// Flag protection.
    Episode flagEpisode;
    Episode dragonEpisode;
    Episode flagCaptureEpisode;
    /// Filled by `CreateAllLevelJson`.
    std::vector<EpisodeDifficultyData> episodeDifficultyDatas;

    /// Reads content/campaign; throws `DataError`.
    static LevelInventory Load();

    /// The first read of a new player unlocks the first episode.
    int LastStoryEpisodePlayed() const;
    /// Unlocks that episode.
    void SetLastStoryEpisodePlayed(int episodeNo) const;

    /// Logs the story levels' own values in the form of the remote key "LevelDifficultyData", as a starting point.
    void CreateAllLevelJson();
};

void Read(const Json& json, Episode& episode);

}  // namespace zv::LevelSystem
