/*
 * Gives combat code the running level's mode, tutorial state, player and HUD panel. A missing mode
 * or manager yields an empty reference or `Off`, so callers must check what they get.
 */
#include "combat/combat_mode.h"

#include "combat/hud/hud_manager.h"
#include "combat/player/player_manager.h"

namespace zv::Vantor {

Ref<CombatMode> CombatMode::Running() {
    return RunningMode().As<CombatMode>();
}

StoryTutorial::TutorialStates CombatMode::RunningTutorialState() {
    const Ref<CombatMode> mode = Running();
    return mode ? mode->tutorialState() : StoryTutorial::TutorialStates::Off;
}

Ref<Object> CombatMode::player() const {
    return playerManager ? playerManager->player : nullptr;
}

Ref<Object> CombatMode::hudPanel() const {
    return hudmanager ? hudmanager->hudPanel : nullptr;
}

}  // namespace zv::Vantor
