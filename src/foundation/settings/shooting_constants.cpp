/*
 * Reads and writes the auto fire, story tutorial and sensitivity settings. Auto fire joins two
 * sources: the saved choice, and a set of holders in memory that can only turn it off.
 */
#include "foundation/settings/shooting_constants.h"

#include <set>

#include "foundation/settings/saved_flag.h"
#include "foundation/settings/saved_setting.h"

namespace zv::ShootingConstants {
namespace {

constexpr SavedFlag kAutoFire{"AUTOFIRE", true};
constexpr SavedFlag kTutorialToDo{"STORYTUTORIAL", true};
constexpr std::string_view kSensitivityKey = "SENSATIVITY";
constexpr float kDefaultSensitivity = 0.2f;
/// The swipe pad's smoothing, from none to its strongest.
constexpr float kLeastSensitivity = 0;
constexpr float kMostSensitivity = 1;

// The addresses are only compared, never followed.
Global<std::set<const void*>> autoFireHolders;

}  // namespace

bool isAutoFire() {
    return kAutoFire.Get() && autoFireHolders->empty();
}

void setAutoFire(bool target) {
    // Read before the holds are cleared, so a saved yes under a hold is noted as off.
    previousAutoFireState = isAutoFire();
    autoFireHolders->clear();
    kAutoFire.Set(target);
}

void holdAutoFireOff(const void* holder) {
    autoFireHolders->insert(holder);
}

void letGoOfAutoFire(const void* holder) {
    autoFireHolders->erase(holder);
}

void SetAutoFireToPreviousState() {
    // The argument is copied before `setAutoFire` overwrites the noted state.
    setAutoFire(*previousAutoFireState);
}

bool shouldDoStoryTutorail() {
    return kTutorialToDo.Get();
}
void havePlayedStoryTutorial() {
    kTutorialToDo.Set(false);
}

float getSensativity() {
    // The range is checked here, at the read: a saved 1.5 gives 0.2 and is overwritten with it.
    return SavedSetting(kSensitivityKey, kDefaultSensitivity, kLeastSensitivity, kMostSensitivity);
}
void setSensativity(float sensitivity) {
    Preferences::SetFloat(kSensitivityKey, sensitivity);
}

}  // namespace zv::ShootingConstants
