/*
 * Walks round the activities of `ActivitiesManager::activitiesFlow` and saves the place as text,
 * along with the dragon level and the gifts already given. Two walks use a `Cursor`: the saved one
 * passes over unlock items of which the player owns all, while the one for the home menu is held
 * in the manager and passes over unlock items altogether. Both need a manager, and the saved one
 * needs the hub's inventories too.
 */
#include "foundation/settings/activity_constants.h"

#include "foundation/catalogue/character_inventory.h"
#include "foundation/catalogue/weapon_inventory.h"
#include "foundation/data_holder.h"
#include "foundation/settings/saved_flag.h"
#include "foundation/util/helper_methods.h"

namespace zv::Activity::ActivityConstants {
namespace {

constexpr std::string_view kCurrentActivityKey = "CurrentActivityState";
constexpr std::string_view kDragonLevelKey = "CurrentDragonLevel";
constexpr std::string_view kFreeWeaponKey = "FreeWeaponGiven";
constexpr std::string_view kFreeCharacterKey = "FreeCharacterGiven";
constexpr SavedFlag kDragonCleared{"IsFirstDragonLevelCleared"};
constexpr SavedFlag kHelicopterCleared{"IsFirstHelicopterLevelCleared"};
constexpr SavedFlag kFreeActivity{"FreeActivityGiven"};

/// A place in the rotation. One that is not in it stands at `Dragon`.
class Cursor {
public:
    explicit Cursor(ActivityState start) : flow_(ActivitiesManager::instance->activitiesFlow) {
        // The flow has to hold `Dragon`: with neither it nor `start` there, the index would lie
        // past the end and `value` would throw.
        if (!HelperMethods::Contains(flow_, start)) start = ActivityState::Dragon;
        index_ = std::ranges::find(flow_, start) - flow_.begin();
    }

    ActivityState value() const { return flow_.at(index_); }
    void Advance() { index_ = (index_ + 1) % flow_.size(); }

    // Weapons are checked after characters, so a weapon item that comes right after an owned
    // character item is passed in the same call.
    void SkipOwnedItems() {
        const DataHolder& hub = *DataHolder::instance;
        while (value() == ActivityState::CharacterUnlock &&
               Characters::CharacterConstant::IsAllCharactersUnlocked(*hub.characterInventory)) {
            Advance();
        }
        while (value() == ActivityState::WeaponUnlock &&
               Weapons::WeaponsConstants::IsAllWeaponsUnlocked(*hub.weaponInventory)) {
            Advance();
        }
    }

    // Stops only at an activity that is not an unlock item, so the flow must hold at least one.
    void SkipFreeItems() {
        while (value() == ActivityState::CharacterUnlock || value() == ActivityState::WeaponUnlock) Advance();
    }

private:
    const std::vector<ActivityState>& flow_;
    std::size_t index_;
};

bool IsGiven(std::string_view key) {
    // What an unsaved key reads as: given when there is a hub with the switch off, otherwise not
    // given. A saved value goes before the switch.
    const bool whenAbsent = DataHolder::instance && !DataHolder::instance->shouldGiveFreeStuff;
    return Preferences::GetInt(key, whenAbsent) == 1;
}

std::string FreePlayKey(ActivityState activity) {
    return fmt::format("{}{}", ToText(activity), kFreeActivity.key);
}

}  // namespace

// Reading also saves, so a place that has moved past an owned item stays there. With nothing
// saved, the rotation starts at the flow's first entry.
ActivityState GetCurrentActivity() {
    const ActivityState first = ActivitiesManager::instance->activitiesFlow.at(0);
    Cursor cursor(HelperMethods::ToEnum<ActivityState>(Preferences::GetText(kCurrentActivityKey, ToText(first))));
    cursor.SkipOwnedItems();
    SetCurrentActivityPref(cursor.value());
    return cursor.value();
}

void SetCurrentActivityPref(ActivityState activity) {
    Preferences::SetText(kCurrentActivityKey, ToText(activity));
}

void SetCurrentActivityToNext() {
    Cursor cursor(GetCurrentActivity());
    ActivitiesManager::instance->lastPlayedActivity = cursor.value();
    cursor.Advance();
    // `GetCurrentActivity` has settled the starting place, but the step forward can land on an
    // owned item again.
    cursor.SkipOwnedItems();
    SetCurrentActivityPref(cursor.value());
}

// Returns the stored activity and prepares the one after it, so `activityOnMainMenu` is then
// already a step ahead of what was returned.
ActivityState GetActivityHomeMenu() {
    ActivitiesManager& manager = *ActivitiesManager::instance;
    Cursor cursor(manager.activityOnMainMenu);
    manager.lastPlayedActivity = cursor.value();
    cursor.Advance();
    cursor.SkipFreeItems();
    manager.activityOnMainMenu = cursor.value();
    return manager.lastPlayedActivity;
}

// With five levels a saved 9 reads as 4, so a list that has become shorter still gives a valid
// index. The list must not be empty.
int GetDragonLevelPref() {
    const int last = static_cast<int>(ActivitiesManager::instance->dragonLevels.size()) - 1;
    return std::clamp(Preferences::GetInt(kDragonLevelKey), 0, last);
}

void SetDragonLevelToNext() {
    const int count = static_cast<int>(ActivitiesManager::instance->dragonLevels.size());
    // After the last level comes the first: of five, (4 + 1) % 5 gives 0.
    Preferences::SetInt(kDragonLevelKey, (GetDragonLevelPref() + 1) % count);
}

bool IsFirstDragonLevelCleared() {
    return kDragonCleared.Get();
}
void SetFirstDragonLevelCleared() {
    kDragonCleared.Set();
}
bool IsFirstHelicopterLevelCleared() {
    return kHelicopterCleared.Get();
}
void SetFirstHelicopterLevelCleared() {
    kHelicopterCleared.Set();
}

bool IsFreeActivityGiven(ActivityState activity) {
    return IsGiven(FreePlayKey(activity));
}
bool IsFreeWeaponGiven() {
    return IsGiven(kFreeWeaponKey);
}
bool IsFreeCharacterGiven() {
    return IsGiven(kFreeCharacterKey);
}
void SetFreeActivityGiven(ActivityState activity) {
    Preferences::SetInt(FreePlayKey(activity), 1);
}
void SetFreeWeaponGiven() {
    Preferences::SetInt(kFreeWeaponKey, 1);
}
void SetFreeCharacterGiven() {
    Preferences::SetInt(kFreeCharacterKey, 1);
}

bool IsFreeActivityGiven() {
    return kFreeActivity.Get();
}
void SetFreeActivityGiven() {
    kFreeActivity.Set();
}

}  // namespace zv::Activity::ActivityConstants
