#pragma once

#include "engine/audio/audio.h"
#include "menus/common/menu_parts.h"
#include "menus/common/screen_controller.h"

// The end of a team match.
namespace zv::VantorUI {

/// To the level list if the match was tried from a win menu's popup, else home.
void LeaveTeamMatch();

/// Types the winners' name over the arena.
class TeamWinSplash : public MenuController {
public:
    TeamWinSplash(MenuState state, std::string name) : MenuController(state), team(std::move(name)) {}

    Sound PlayerDiedSoundClip;
    Ref<ui::Text> Team;
    std::string team;

private:
    void OnEnable() override;
};

class MultiplayerGreenTeamWinSplashController
    : public Behaviour<MultiplayerGreenTeamWinSplashController, TeamWinSplash> {
public:
    MultiplayerGreenTeamWinSplashController() : Behaviour(MenuState::Multiplayer_GreenTeamSplash, "HEROES") {}
};

class MultiplayerRedTeamWinSplashController : public Behaviour<MultiplayerRedTeamWinSplashController, TeamWinSplash> {
public:
    MultiplayerRedTeamWinSplashController() : Behaviour(MenuState::Multiplayer_RedTeamSplash, "VILLIANS") {}
};

/// Counts up both scores. Every win makes the next match one kill longer.
class MultiplayerGameOverMenuController : public Behaviour<MultiplayerGameOverMenuController, MenuController> {
public:
    MultiplayerGameOverMenuController() : Behaviour(MenuState::Multiplayer_Gameover) {}

    Ref<Object> ButtonUnlockEverything;
    Ref<Object> AdsForUnlockingEverything;
    Ref<ui::Text> Team1Score;
    Ref<ui::Text> Team2Score;
    Ref<Object> ImageGreenWin;
    Ref<Object> ImageRedWin;

    void btnRematchOnClick();
    void btnHomeOnClick();
    void btnUnlockEverythingOnClick() { RequestReportedAdvert(AdsRewards::UnlockEverythingMultiplayerGameOverMenu); }

    void UnlockEverything();

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnBackKey() override { btnHomeOnClick(); }

    Sequence ShowScores(int green, int red);
    void ShowOffer();
};

}  // namespace zv::VantorUI
