#pragma once

#include <string>

#include "engine/core/event.h"
#include "engine/core/global.h"
#include "foundation/settings/advert_goal.h"

/// The saved settings that belong to no one feature.

namespace zv::GameConstants {

inline Global<Event<>> onChangingCoins;

int GetTotalCoins();
/// A negative amount spends; test the balance first.
void AddCoins(int coins);
/// Coins that a result has earned and a menu is about to count onto the balance. They are saved in the same frame as
/// the result, so a game killed before they arrive is paid them when it next starts.
void OweCoins(int coins);
/// Moves whatever is owed onto the balance.
void PayOwedCoins();

bool isSoundOn();
void setSound(bool on);
/// Never on a low-end device.
bool isVibrationOn();
void setVibration(bool on);

bool HasUserRatedApp();
void SetHasUserRatedApp(bool rated);
bool IsPrivacyPolicyAccepted();
void SetIsPrivacyPolicyAccepted(bool accepted);
inline void SetPrivacyPolicyAccepted() {
    SetIsPrivacyPolicyAccepted(true);
}

/// -1 until the first launch has been counted.
int GetUserNoOfTimesGamePlayed();
void IncreaseUserNoOfTimesGamePlayed();
int GetLastOpenedScene();
void SetLastOpenedScene(int buildIndexNo);

inline int GetWatchedAdsForUnlockingEverything() {
    return kEverythingGoal.Watched();
}
inline void SetWatchedAdsForUnlockingEverything(int count) {
    kEverythingGoal.SetWatched(count);
}
inline void IncrementWatchedAdsForUnlockingEverything() {
    kEverythingGoal.Increment();
}
inline int GetMaxAdsToWatchForUnlockingEverything(bool resetLimit) {
    return kEverythingGoal.Max(resetLimit);
}

/// Asked anew each time: a phone whose battery runs low becomes low-end.
bool isDeviceLowEnd();
/// Picks the quality level for this device.
void applyDeviceSettings();

/// The open menu, the popup and the running mode's step, for the log viewer.
std::string GiveInfo();

}  // namespace zv::GameConstants
