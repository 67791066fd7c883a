#pragma once

#include "engine/audio/audio.h"
#include "menus/common/menu_parts.h"
#include "menus/common/screen_controller.h"

// The way into a team match: countdown, line-up and loading follow each other without a button.
namespace zv::VantorUI {

class MultiplayerCountDownScreenController : public Behaviour<MultiplayerCountDownScreenController, MenuController> {
public:
    MultiplayerCountDownScreenController() : Behaviour(MenuState::UI_MultiplayerCountdown) {}

    Ref<ui::Text> CountDown;
    Sound BulletShot;

private:
    void OnEnable() override { StartSequence(Count()); }
    Sequence Count();
};

/// Shows the eight players of the match; the first four are team 1.
class TeamSelectionMenuController : public Behaviour<TeamSelectionMenuController, MenuController> {
public:
    TeamSelectionMenuController() : Behaviour(MenuState::UI_MultiplayerTeamScreen) {}

    std::vector<Ref<ui::Text>> Names;
    std::vector<Ref<ui::Text>> Levels;
    std::vector<Ref<ui::Image>> Images;
    ui::Sprite team1Sprite;
    ui::Sprite team2Sprite;

private:
    void OnEnable() override;
};

/// Tells how the match is won while a bar fills, then opens it.
class MultiplayerMapLoadingScreenController : public Behaviour<MultiplayerMapLoadingScreenController, MenuController> {
public:
    MultiplayerMapLoadingScreenController() : Behaviour(MenuState::UI_MultiplayerMapLoadingScreen) {}

    Ref<ui::Image> LoadingBar;
    Ref<ui::Text> KillToWinCount;
    /// This copy is the match's own curtain, whose bar stands still.
    bool isForMultiplayerCoverScreen = false;

private:
    void OnEnable() override;
    void OnFrame() override;

    float currentAmount_ = 0;
};

/// The choice of a map. While there is only one, the menu manager goes straight to the countdown instead.
class MultiplayerEnvironmentSelectionMenuController
    : public Behaviour<MultiplayerEnvironmentSelectionMenuController, MenuController> {
public:
    MultiplayerEnvironmentSelectionMenuController() : Behaviour(MenuState::UI_MultiplayerEnvironmentSelection) {}

    Ref<Object> ButtonUnlockAll;
    Ref<Object> AdsForEverythingUnlocking;

    void btnEnvironmentOnClick();
    void btnBackOnClick() { SetMenuToDisplay(MenuState::UI_ModeSelection); }
    void btnUnlockAllOnClick() { RequestAdvert(AdsRewards::UnlockEverythingEnvironmentSelectionMenu); }

    void UnlockEverything();
    /// Counts an advert towards all weapons or all levels, whichever is behind.
    void DependentUnlocking();

private:
    void OnCreate() override;
    void OnEnable() override { ShowOffer(); }
    void OnBackKey() override { btnBackOnClick(); }
    void ShowOffer();
};

}  // namespace zv::VantorUI
