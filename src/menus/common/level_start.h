#pragma once

#include "foundation/screens/screen_kinds.h"

/// How the menus start the hub's `currentLevel`, once the current mode and level have been set.

namespace zv::VantorUI::LevelStart {

/// From a front menu or the pause menu: a jolt, the step to the next level after a gift, `Dispatch`, and the end of any
/// all-levels trial.
void Start();
/// Opens the level's scene, or starts its activity, after the loading screen.
void Dispatch();
/// Opens the maze, cover or story scene again.
void Replay();
/// Starts the activity that was played last again, or the running level if no activity opens it.
void ReplayActivity();
/// Ends a level without starting another: opens that menu after the loading screen.
void LeaveFor(MenuState frontMenu);

}  // namespace zv::VantorUI::LevelStart
