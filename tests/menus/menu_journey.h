#pragma once

#include "support/game/journey.h"
#include "support/game/save.h"

namespace zv::drive {

/// A journey through the real menus in which every level is an empty scene, which the test wins or loses at will.
class MenuJourney : public Journey {
protected:
    /// Leaves the player at home, with no popup open.
    void LaunchAtHome(SavedValues save = Save(), Options options = {});
    /// The same, then on into the level that the play button starts.
    void LaunchInLevel(SavedValues save, Options options = {});
    /// Waits until a level has opened, and returns its scene's name.
    std::string UntilLevel();

    /// Ends the level as its mode would, and waits for the result menu.
    void Win(int reward = 600);
    void Lose(int reward = 0);
    static void EndTeamMatch(int green, int red);
    /// Watches that many adverts on a button.
    void Watch(const std::string& button, int count = 1, const std::string& which = {});

    static int Saved(std::string_view key) { return Preferences::GetInt(key); }
    /// The current mode, and the current level counted from 1.
    static std::pair<int, int> Place();
};

}  // namespace zv::drive
