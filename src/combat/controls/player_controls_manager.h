#pragma once

#include "combat/controls/tutorial_states.h"
#include "engine/core/behaviour.h"
#include "engine/ui/sprite.h"

namespace zv::ui {
class Image;
}

namespace zv::Vantor {

/// Decides which touch controls show, by mode, tutorial lesson and weapon.
class PlayerControlsManager : public Behaviour<PlayerControlsManager> {
public:
    // Of the weapon in hand.
    bool showMeeleControls = false;
    ui::Sprite weaponIcon;

    Ref<Object> joyStick, touchPad, fire, fire2, coruch, zoom, grenade, reload, jump, autoFirebutton, changeWeapon;
    /// The picture on `changeWeapon`.
    Ref<ui::Image> weaponImage;
    Ref<Object> runnerAction;
    /// False after `ForLastKill`: in a cover level the next refresh then only sets it again.
    bool shouldActivateControls = true;

    void setupControls();
    void forTutorialState(StoryTutorial::TutorialStates state);
    void ForLastKill();
    void BlockJoystickLeftRightMovement() { BlockSideways(true); }
    void UnBlockJoystickLeftRightMovement() { BlockSideways(false); }
    void setRun(bool shown);
    /// Reads the saved sensitivity: the swipe pad's smoothing and how far the mouse turns the view.
    void ApplySensitivity();

private:
    void OnEnable() override;
    void ReportMissingLinks() const;
    void ShowOnly(Ref<Object> control);
    void BlockSideways(bool blocked);
};

}  // namespace zv::Vantor
