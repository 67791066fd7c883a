#pragma once

#include <vector>

#include "engine/core/behaviour.h"

namespace zv::Activity {

/// The entries of the rotation: three short modes and two free items.
NAMED_ENUM(ActivityState, CharacterUnlock, Dragon, WeaponUnlock, RoofTop, FlagCapture)

struct DragonLevel {
    int episodeNo = 0;
    /// Counts from 1.
    int levelNo = 1;
};

/// Starts activities and carries their flags from scene to scene.
class ActivitiesManager : public Behaviour<ActivitiesManager> {
public:
    static inline Ref<ActivitiesManager> instance;

    /// Must hold `Dragon`, where a rotation that has lost its place starts again.
    std::vector<ActivityState> activitiesFlow{ActivityState::Dragon};
    std::vector<DragonLevel> dragonLevels{{0, 1}, {0, 2}, {0, 3}};

    /// The activity offered or started last; retry buttons start it again.
    ActivityState lastPlayedActivity = ActivityState::CharacterUnlock;
    /// The one that the home menu will offer next.
    ActivityState activityOnMainMenu = ActivityState::Dragon;
    bool isActivityFailed = false;
    bool shouldReduceDragonHealth = false;
    bool isActivityPlayedFromMainMenu = false;
    /// From `StartActivity` until the loading screen opens the scene.
    bool isActivityBeingPlayed = false;

    void StartActivity(ActivityState activity);
    /// Counts from 0.
    int GetDragonLevel() const;
    void SetDefaultValues();

private:
    void OnCreate() override;
};

}  // namespace zv::Activity
