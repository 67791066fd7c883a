#pragma once

#include <vector>

#include "foundation/campaign/episode.h"

namespace zv::EditorSetup {

/// Mixes other levels into an episode at a regular interval.
struct ArrayObjectsAssigner {
    LevelSystem::Episode& sourceEpisode;
    std::vector<LevelSystem::Level> levelsToIntegrate;
    int intervalBetweenLevels = 0;

    /// Replaces every nth level, going round `levelsToIntegrate`. An interval below 1 changes nothing.
    void OnAssign() const {
        if (intervalBetweenLevels < 1 || levelsToIntegrate.empty()) return;
        std::size_t next = 0;
        for (int slot = intervalBetweenLevels; slot <= sourceEpisode.levelCount(); slot += intervalBetweenLevels) {
            sourceEpisode.levels[slot - 1] = levelsToIntegrate[next++ % levelsToIntegrate.size()];
        }
    }
};

}  // namespace zv::EditorSetup
