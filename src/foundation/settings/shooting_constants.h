#pragma once

#include "engine/core/global.h"

/// The saved settings of the touch controls.

namespace zv::ShootingConstants {

/// What auto fire was before the last `setAutoFire`.
inline Global<bool> previousAutoFireState;

/// The player's saved choice, unless something holds auto fire off just now.
bool isAutoFire();
/// The player's choice: saved, and it ends every hold.
void setAutoFire(bool target);
void SetAutoFireToPreviousState();

/// Holds auto fire off for a moment of the game's own (the slow ball of a last kill, a runner's lane run). The hold
/// lives in memory only, so the save keeps the player's choice and a game killed during the moment starts again with
/// it. A holder holds once, however often it asks, and auto fire comes back when every holder has let go.
void holdAutoFireOff(const void* holder);
void letGoOfAutoFire(const void* holder);

bool shouldDoStoryTutorail();
void havePlayedStoryTutorial();

/// How far a swipe turns the camera.
float getSensativity();
void setSensativity(float sensitivity);

}  // namespace zv::ShootingConstants
