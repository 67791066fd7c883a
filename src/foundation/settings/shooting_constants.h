#pragma once

#include "engine/core/global.h"

/// The saved settings of the touch controls.

namespace zv::ShootingConstants {

/// What auto fire was before the last `setAutoFire`.
inline Global<bool> previousAutoFireState;

bool isAutoFire();
void setAutoFire(bool target);
void SetAutoFireToPreviousState();

bool shouldDoStoryTutorail();
void havePlayedStoryTutorial();

/// How far a swipe turns the camera.
float getSensativity();
void setSensativity(float sensitivity);

}  // namespace zv::ShootingConstants
