/*
 * Finds the running level's manager, keeps the reference for later calls, and answers questions
 * through it.
 */
#include "foundation/modes/mode_manager.h"

namespace zv {

Vec3 ModeManager::playerPosition() const {
    const Ref<Object> fighter = player();
    return fighter ? fighter->position() : Vec3();
}

Ref<ModeManager> RunningMode() {
    static Ref<ModeManager> running;
    // Searches again whenever the kept reference is empty.
    if (!running) running = Find<ModeManager>();
    return running;
}

bool IsDragonLevelRunning() {
    return IsRunning(ModeKind::Cover) && RunningMode()->isDragonMode;
}

}  // namespace zv
