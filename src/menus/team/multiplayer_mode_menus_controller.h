#pragma once

#include "engine/core/behaviour.h"

namespace zv::VantorUI {

/// On the HUD of a team match: the way to its pause menu, its splashes and its game-over menu.
class MultiplayerModeMenusController : public Behaviour<MultiplayerModeMenusController> {
public:
    void btnPauseOnClick();
    /// Team 1 is green, the player's. A draw counts as lost.
    void btnGameOverOnClick(int team1Stats, int team2Stats);

private:
    void ShowGameOverMenu();
};

}  // namespace zv::VantorUI
