#pragma once

#include "drive/driver/autoplay.h"
#include "modes/maze/maze_manager.h"
#include "support/game/journey.h"

namespace zv::drive {

/// A journey that starts in a maze level.
class MazeJourney : public Journey {
protected:
    /// Levels count from 1. It stops at the power-up popup.
    void OpenLevel(int level, Options options = {}) {
        options.scene = "Maze";
        options.saved.push_back({"StoryTutorialPlayed", 1});
        options.saved.push_back({"Mode3LatestUnlockedLevel", level - 1});
        Launch(std::move(options));
        UntilPopup("PowerUpsPopup");
    }

    void StartLevel(int level, Options options = {}) {
        OpenLevel(level, std::move(options));
        Tap("OnContinue");
        UntilStep("GAMEPLAY");
    }

    static Maze::MazeManager& mode() { return *Maze::MazeManager::instance; }
};

}  // namespace zv::drive
