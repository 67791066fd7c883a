#pragma once

#include "menus/common/menu_parts.h"
#include "menus/common/screen_controller.h"

namespace zv::VantorUI {

/// The boss track on the roof-top and at the flag, else the in-game track.
void PlayLevelMusic();

/// Stops the running level while it is open. The HUD has already hidden its panel and the play camera.
class PausingMenu : public MenuController {
public:
    using MenuController::MenuController;

    /// Gives the level back its time, camera, HUD and music, after an interstitial.
    void btnResumeOnClick();

protected:
    void Pause();
    /// Lets time run again for the way out, unless another screen still stops play. False when the menu has already
    /// been left.
    bool Leave();

private:
    void OnBackKey() override { btnResumeOnClick(); }
    void OnClosed() override { Time::Resume(*this); }
};

class PauseMenuController : public Behaviour<PauseMenuController, PausingMenu> {
public:
    PauseMenuController() : Behaviour(MenuState::Story_Pause) {}

    /// Restarting replays the last activity, and leaving is not reported.
    bool isFromActivity = false;
    /// Shown while the episode has a locked level. An activity's menu has none.
    Ref<Object> btnSkip;
    /// Offers that cost several adverts, with their counters. An activity's menu has none of these either.
    Ref<Object> btnUnlockAllLevels;
    Ref<Object> lblAllLevelsCount;
    Ref<Object> btnUnlockAllWeapons;
    Ref<Object> lblAllWeaponsCount;

    void btnRestartOnClick();
    void btnHomeOnClick();
    void btnChangeCharacterOnclick();
    void BtnSkipToNextLevel();
    void btnUnlockAllLevelsOnClick() { RequestReportedAdvert(AdsRewards::UnlockAllLevelsPauseMenu); }
    void btnUnlockAllWeaponsOnClick() { RequestReportedAdvert(AdsRewards::UnlockAllWeaponsPauseMenu); }

    void UnlockNextLevel();
    void UnSubAllAdEvnets();
    void UnlockAllLevels();
    void UnlockAllWeapons();

private:
    void OnCreate() override;
    void OnEnable() override;
    void ShowOffers();
    void StartMission(int levelNo);
};

class MultiplayerPauseMenuController : public Behaviour<MultiplayerPauseMenuController, PausingMenu> {
public:
    MultiplayerPauseMenuController() : Behaviour(MenuState::Multiplayer_Pause) {}

    void btnLeaveRoomOnClick();

private:
    void OnEnable() override { Pause(); }
};

/// A panel that types an instruction out and then switches itself off.
class InstructionCutSceneMenuController : public Behaviour<InstructionCutSceneMenuController> {
public:
    Ref<ui::Text> Instruction;
    std::string instruct = "KILL THE MAXIMUM ENEMIES AND CLEAR THE BASE. \"BEST OF LUCK SOLDIER!\"";

private:
    void OnEnable() override { StartSequence(Instruct()); }
    Sequence Instruct();
};

}  // namespace zv::VantorUI
