/*
 * Keeps an episode's lock and progress in the preferences, the lock under its prefName and the
 * progress under a key made from its mode code. Nothing is cached, so each read sees the latest
 * saved value.
 */
#include "foundation/campaign/episode.h"

#include "engine/core/log.h"
#include "engine/platform/preferences.h"
#include "foundation/settings/level_constants.h"

namespace zv::LevelSystem {
namespace {

std::string ProgressKey(ModeCode code) {
    // Mode2 gives "Mode2LatestUnlockedLevel". Changing this format or a code's name would lose
    // saved progress.
    return fmt::format("{}LatestUnlockedLevel", ToText(code));
}

}  // namespace

bool Episode::IsLocked() const {
    return Preferences::GetInt(prefName) == 0;
}
void Episode::SetIsLocked(bool isLocked) const {
    // Stored inverted: 1 means unlocked and 0 locked.
    Preferences::SetInt(prefName, !isLocked);
}

int Episode::LatestUnlockedLevel() const {
    // With 10 levels, a saved 12 reads as 10, which counts as completed.
    return std::clamp(Preferences::GetInt(ProgressKey(modeCode)), 0, levelCount());
}

void Episode::SetLatestUnlockedLevel(int level) const {
    Preferences::SetInt(ProgressKey(modeCode), level);
    Log::Warning("{} {}", ProgressKey(modeCode), level);
}

int Episode::Environment_RemoteConfig_Link_no() {
    switch (LevelConstants::GetCurrentMode()->modeCode) {
        case ModeCode::Mode1: return 1;
        case ModeCode::Mode2: return 2;
        case ModeCode::Mode3: return 0;
        case ModeCode::Mode4: break;
    }
    return 3;
}

}  // namespace zv::LevelSystem
