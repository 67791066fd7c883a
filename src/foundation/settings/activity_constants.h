#pragma once

#include "foundation/campaign/activities_manager.h"

/// The saved state of the activities.

namespace zv::Activity::ActivityConstants {

/// Where the rotation stands, past any free item of which the player owns all.
ActivityState GetCurrentActivity();
void SetCurrentActivityPref(ActivityState activity);
void SetCurrentActivityToNext();
/// Each call offers the next playable activity of the rotation.
ActivityState GetActivityHomeMenu();

int GetDragonLevelPref();
void SetDragonLevelToNext();
bool IsFirstDragonLevelCleared();
void SetFirstDragonLevelCleared();
bool IsFirstHelicopterLevelCleared();
void SetFirstHelicopterLevelCleared();

// While the hub's `shouldGiveFreeStuff` is off, these three count as given from the start.
bool IsFreeActivityGiven(ActivityState activity);
bool IsFreeWeaponGiven();
bool IsFreeCharacterGiven();
void SetFreeActivityGiven(ActivityState activity);
void SetFreeWeaponGiven();
void SetFreeCharacterGiven();

bool IsFreeActivityGiven();
void SetFreeActivityGiven();

}  // namespace zv::Activity::ActivityConstants
