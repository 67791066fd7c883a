#include "combat/controls/player_controls_manager.h"

#include "combat/combat_mode.h"
#include "engine/ui/image.h"
#include "engine/ui/touch_controls.h"
#include "foundation/settings/shooting_constants.h"

namespace zv::Vantor {
namespace {

using StoryTutorial::TutorialStates;

/// Mouse-look axis units per pixel for each unit of the saved sensitivity: at its default of 0.2 a sweep of 1200 px
/// turns the view round in the open, where a unit of the axis is 2 degrees.
constexpr float kMouseGainPerSensitivity = 0.75f;
/// Below this the mouse would barely turn the view at all.
constexpr float kLeastMouseSensitivity = 0.05f;

void Show(std::initializer_list<Ref<Object>> controls, bool shown) {
    for (const Ref<Object>& control : controls) {
        if (control) control->SetActive(shown);
    }
}

}  // namespace

void PlayerControlsManager::OnEnable() {
    ReportMissingLinks();
    setupControls();
    ApplySensitivity();
}

void PlayerControlsManager::ReportMissingLinks() const {
    const std::pair<Ref<Object>, const char*> links[] = {
        {joyStick, "JOYSTICK missing"}, {touchPad, "touchPad missing"}, {fire, "fire missing"},
        {fire2, "fire2 missing"},       {coruch, "coruch missing"},     {zoom, "zoom missing"},
        {grenade, "grenade missing"},   {reload, "reload missing"},     {jump, "jump missing"}};
    for (const auto& [link, complaint] : links) {
        if (!link) Log::Info("{}", complaint);
    }
}

void PlayerControlsManager::ApplySensitivity() {
    const Ref<ui::SwipePad> pad = touchPad ? touchPad->Get<ui::SwipePad>() : nullptr;
    if (!pad) return;
    const float sensitivity = ShootingConstants::getSensativity();
    pad->smoothing = sensitivity;
    pad->mouseGain = kMouseGainPerSensitivity * std::max(sensitivity, kLeastMouseSensitivity);
}

void PlayerControlsManager::setupControls() {
    Show({grenade}, false);
    const bool isCoverMode = IsRunning(ModeKind::Cover);
    if (isCoverMode && !std::exchange(shouldActivateControls, true)) return;
    if (CombatMode::IsTutorialRunning()) return;

    Show({fire, fire2}, true);
    Show({autoFirebutton, coruch}, !isCoverMode && !showMeeleControls);
    if (!IsRunning(ModeKind::RoofTop)) Show({jump}, !isCoverMode);
    Show({reload}, !showMeeleControls);
    if (weaponIcon && weaponImage) weaponImage->sprite = weaponIcon;
    // Elsewhere the button keeps the state it was built in: shown, unless a lesson or the last kill put it away.
    if (IsRunning(ModeKind::TeamMatch)) Show({changeWeapon}, false);
}

void PlayerControlsManager::forTutorialState(TutorialStates state) {
    switch (state) {
        case TutorialStates::MoveTutorial:
        case TutorialStates::MoveDestination: return ShowOnly(joyStick);
        case TutorialStates::SwipeTutorial: return ShowOnly(touchPad);
        case TutorialStates::Shoot: return ShowOnly(fire);
        case TutorialStates::FinishTutorial: return;
        case TutorialStates::Off:
            Show({joyStick, touchPad, fire, fire2, coruch, jump, reload, autoFirebutton, changeWeapon}, true);
            Show({grenade}, false);
    }
}

void PlayerControlsManager::ForLastKill() {
    ShowOnly({});
    shouldActivateControls = false;
}

void PlayerControlsManager::ShowOnly(Ref<Object> control) {
    for (const Ref<Object>& other :
         {joyStick, touchPad, fire, fire2, coruch, jump, zoom, grenade, reload, autoFirebutton, changeWeapon}) {
        Show({other}, other == control);
    }
}

void PlayerControlsManager::BlockSideways(bool blocked) {
    const Ref<Object> widget = joyStick ? joyStick->child(0) : nullptr;
    if (const Ref<ui::Joystick> stick = widget ? widget->Get<ui::Joystick>() : nullptr) stick->blockX = blocked;
}

void PlayerControlsManager::setRun(bool shown) {
    Show({runnerAction}, shown);
}

}  // namespace zv::Vantor
