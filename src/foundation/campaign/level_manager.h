#pragma once

#include <optional>

#include "engine/core/behaviour.h"
#include "foundation/campaign/episode.h"

namespace zv::LevelSystem {

/// Tells a level scene's mode manager which level to play.
class LevelManager : public Behaviour<LevelManager> {
public:
    /// The level's index in its episode.
    int currentLevelNumber = 0;
    const Episode* currentEpisodeObj = nullptr;

    /// Null when no mode is running. The level lives at least as long as this component.
    const Level* getCurrentLevel();
    /// Null outside story levels, and when the episode has none.
    const Level* getTutroialLevel();

private:
    const Episode& FollowProgress();
    const Level* WithRemoteDifficulty(const Episode& episode);

    std::optional<Level> tunedLevel_;
};

}  // namespace zv::LevelSystem
