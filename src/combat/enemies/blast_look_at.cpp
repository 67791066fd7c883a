/*
 * Runs an endless sequence that faces the player at one interval and, while it has none, asks the
 * running mode for one at another.
 */
#include "combat/enemies/blast_look_at.h"

#include "foundation/modes/mode_manager.h"

namespace zv::Vantor {

Sequence BlastLookAt::Watch() {
    while (true) {
        if (player) {
            object().LookAt(Flat(player->position()));
            co_await Seconds(lookTimeInterval);
        } else {
            getPlayer();
            co_await Seconds(findTimeInterval);
        }
    }
}

void BlastLookAt::getPlayer() {
    const Ref<ModeManager> mode = RunningMode();
    // In these two modes `player` is left as it was.
    if (mode && !IsRunning(ModeKind::Cover, ModeKind::FlagCapture)) player = mode->player();
}

}  // namespace zv::Vantor
