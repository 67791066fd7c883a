#pragma once

#include "menus/common/menu_parts.h"
#include "menus/common/screen_controller.h"

// Settings, privacy and exit.
namespace zv::VantorUI {

class SettingsMenuController : public Behaviour<SettingsMenuController, MenuController> {
public:
    SettingsMenuController() : Behaviour(MenuState::UI_Settings) {}

    /// Switches: child 0 is the off face and child 1 the on face.
    Ref<Object> ButtonSound;
    Ref<Object> ButtonVibration;
    /// The one unlock offer, of every level, and its counter of the adverts watched towards them. It shows only while
    /// an arena and a level are left to unlock.
    Ref<Object> ButtonUnlockAllLevels;
    Ref<Object> AdsForLevelsUnlocking;
    Ref<Object> testingButtons;

    void btnSoundOnClick();
    void btnVibrationOnClick();
    void btnCancelOnClick() { SetMenuToDisplay(MenuState::UI_Home); }
    void btnPrivacyPolicyOnClick();
    void btnUnlockAllLevelsOnClick() { RequestAdvert(AdsRewards::UnlockAllLevelsSettingsMenu); }
    void btnUnlockAllArenasOnClick() { RequestAdvert(AdsRewards::UnlockAllArenasSettingsMenu); }

    void UnlockAllLevels();
    void UnlockAllArenas();
    void setupTestingButtons() const;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnBackKey() override { btnCancelOnClick(); }
    void OnClosed() override;
    void ShowSwitches();
};

/// The first menu of a new player. It accepts itself, hands out the starting items and leads home.
class PrivacyPolicyMenuController : public Behaviour<PrivacyPolicyMenuController, MenuController> {
public:
    PrivacyPolicyMenuController() : Behaviour(MenuState::UI_PrivacyPolicy) {}

    void btnAcceptOnClick();
    void btnPrivacyPolicyOnClick();

    /// What accepting does besides leading home. A game started straight in a level does it without the menu, so
    /// that its player owns what a new player is given and the start canvas does not take him for one later.
    static void Accept();

private:
    void OnEnable() override { btnAcceptOnClick(); }
};

/// Asks before quitting, and for a rating while it is at it.
class ExitMenuController : public Behaviour<ExitMenuController, MenuController> {
public:
    ExitMenuController() : Behaviour(MenuState::UI_Exit) {}

    StarRating rating;

    void btnYesOnClick();
    void btnNoOnClick() { SetMenuToDisplay(MenuState::UI_Home); }
    void btnStarOnClick(int starNo);
    void btnRateUsOrThanksOnClick();

private:
    void OnEnable() override { RequestInterstitial(); }
    void OnBackKey() override { btnNoOnClick(); }
};

}  // namespace zv::VantorUI
