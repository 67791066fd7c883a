/*
 * Drops a haptic unless a manager exists, vibration is on and the device supports it.
 */
#include "foundation/audio/vibration_manager.h"

#include "foundation/settings/game_constants.h"

namespace zv {

void VibrationManager::Play(Haptic kind) {
    if (instance && GameConstants::isVibrationOn() && Use<Haptics>().supported) Use<Haptics>().Play(kind);
}

}  // namespace zv
