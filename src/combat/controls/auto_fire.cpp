/*
 * Keeps the trigger in step with what the aim rests on, and lets the HUD switch that behaviour on
 * and off. The player's part samples the aim in the physics step and writes the controller's
 * FireInput. The HUD's part shares no pointer with it: the two meet in ShootingConstants, which
 * one changes and the other reads on its next step.
 */
#include "combat/controls/auto_fire.h"

#include "combat/combat_mode.h"
#include "combat/controls/player_controls_manager.h"
#include "combat/hud/hud_manager.h"
#include "engine/ui/image.h"
#include "foundation/settings/shooting_constants.h"
#include "kit/actors/actor.h"
#include "kit/control/third_person_controller.h"
#include "kit/control/third_person_input.h"
#include "kit/motor/character_motor.h"

namespace zv::Vantor {

using namespace Kelvro;

void AutoFire::OnEnable() {
    motor_ = object().Get<CharacterMotor>();
    input_ = object().Get<ThirdPersonInput>();
    isCoverMode = IsRunning(ModeKind::Cover);
    enableLastKillOptionsChecking = isLastKillOptionsSetOnce = false;
}

void AutoFire::OnPhysicsStep() {
    enableAutoFire = !isCoverMode && ShootingConstants::isAutoFire();
    if (!input_) return;
    // While the fire button is held, this step leaves FireInput to the button.
    if (enableAutoFire && !input_->isFireButtonPressed) {
        const Sighting sighting = Look();
        // Nothing in the aim releases the trigger; a team mate leaves FireInput at its last value.
        if (sighting != Sighting::TeamMate) input_->controller()->FireInput = sighting == Sighting::Target;
    }

    const bool isLookingAbout = CombatMode::RunningTutorialState() == StoryTutorial::TutorialStates::SwipeTutorial;
    // Looks again because the block above is skipped when auto fire is off, and the lesson must
    // still notice the target.
    if (isLookingAbout && IsRunning(ModeKind::Story) && Look() == Sighting::Target) {
        CombatMode::Running()->OnTutorialTargetSighted();
    }
}

AutoFire::Sighting AutoFire::Look() const {
    const Ref<Object> target = motor_ ? motor_->AskForTarget() : nullptr;
    if (!target || target == Ref<Object>(object())) return Sighting::Nothing;
    const Ref<Actor> actor = target->Get<Actor>();
    // Sides count in a team match alone: elsewhere an actor on the player's side is a Target, and
    // so is an object without an Actor.
    const bool isTeamMate = actor && actor->Side == kPlayerSide && IsRunning(ModeKind::TeamMatch);
    return isTeamMate ? Sighting::TeamMate : Sighting::Target;
}

void AutoFireController::onAutoFire() {
    ShootingConstants::setAutoFire(!ShootingConstants::isAutoFire());
    Refresh();
}

void AutoFireController::turnOffAutoFire() {
    ShootingConstants::holdAutoFireOff(this);
    Refresh();
}

void AutoFireController::OnDestroy() {
    ShootingConstants::letGoOfAutoFire(this);
}

void AutoFireController::Refresh() {
    ShowSetting();
    const Ref<HudManager> hud = object().Get<HudManager>();
    if (hud && hud->playerControlsManager) hud->playerControlsManager->setupControls();
    const Ref<ThirdPersonController> controller = Find<ThirdPersonController>();
    // With auto fire off the physics step stops writing FireInput, so a trigger it had pulled
    // would stay pulled without this.
    if (controller && !ShootingConstants::isAutoFire()) controller->FireInput = false;
}

void AutoFireController::ShowSetting() {
    if (autoFireImage) autoFireImage->sprite = ShootingConstants::isAutoFire() ? onImage : offImage;
}

}  // namespace zv::Vantor
