#pragma once

#include "engine/core/behaviour.h"

namespace zv::ui {
class Text;
}

namespace zv::VantorUI {

/// On the HUD: the way from a level to its pause and result menus.
class GameControlsController : public Behaviour<GameControlsController> {
public:
    /// Reads "MULTIPLAYER" in team matches, which have menus of their own.
    Ref<ui::Text> lblCurrentMode;
    Ref<ui::Text> lblCurrentLevel;
    Ref<ui::Text> lblCurrentWeapon;

    void btnPauseOnClick();
    /// In a team match the first two numbers are the teams' scores.
    void btnWinOnClick(int headShots, int totalKilled, int totalReward);
    void btnDefeatOnClick(int headShots, int totalKilled, int totalReward);
    void btnSaveMeOnClick();

private:
    bool IsTeamMatch() const;
    void ShowResult(bool isWon, int headShots, int totalKilled, int totalReward);
};

}  // namespace zv::VantorUI
