#pragma once

#include <optional>
#include <string>
#include <vector>

#include "foundation/campaign/level.h"

namespace zv::LevelSystem {

/// The key of an episode's progress. The codes are not in campaign order: maze 3, bubble 1, cover 2, team 4.
NAMED_ENUM(ModeCode, Mode1, Mode2, Mode3, Mode4)

/// An arena and its levels. Its lock and progress live in the saved values, so a const episode can change them.
struct Episode {
    /// Matches the episode to its remote difficulty.
    std::string name;
    /// What the player reads.
    std::string episodeName = "ARENA";
    std::string prefName;
    ModeCode modeCode = ModeCode::Mode1;
    std::optional<Level> tutorialLevel;
    std::vector<Level> levels;

    int levelCount() const { return static_cast<int>(levels.size()); }
    int MaxNoOfLevels0Based() const { return levelCount() - 1; }

    bool IsLocked() const;
    void SetIsLocked(bool isLocked) const;
    /// A level index; one past the last once that has been won.
    int LatestUnlockedLevel() const;
    void SetLatestUnlockedLevel(int level) const;
    bool IsCompleted() const { return LatestUnlockedLevel() >= levelCount(); }
    bool IsLastLevelUnlocked() const { return LatestUnlockedLevel() >= MaxNoOfLevels0Based(); }

    /// Which set of suits the enemies of the current mode wear.
    static int Environment_RemoteConfig_Link_no();
};

}  // namespace zv::LevelSystem
