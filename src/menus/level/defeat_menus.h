#pragma once

#include "engine/audio/audio.h"
#include "menus/level/result_menu.h"

namespace zv::VantorUI {

/// Ends a lost level. It offers the level's one revive, whose advert starts by itself if the player does nothing.
class DefeatMenuController : public Behaviour<DefeatMenuController, ResultMenu> {
public:
    static constexpr float kAutomaticReviveSeconds = 7;

    DefeatMenuController() : Behaviour(MenuState::Story_Defeat) {}

    Ref<Object> SaveMeObject;
    /// Hidden after an activity of the home menu, which is no level to skip.
    Ref<Object> btnSkip;

    void OnSaveMe();
    void btnSkipOnClick();
    void btnRetryOnClick();
    void btnLevelsOnClick();
    void btnHomeOnClick() { LeaveFor(MenuState::UI_Home); }

    void RevivePlayer();
    void SkipLevel();

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnBackKey() override { btnHomeOnClick(); }
    void CallSaveMeAutomatically();

    bool shouldCallSaveMe_ = true;
};

/// A revive offer by itself: a bar fills, and each time it is full the advert is asked for.
class PlayerDiedMenuController : public Behaviour<PlayerDiedMenuController, MenuController> {
public:
    PlayerDiedMenuController() : Behaviour(MenuState::Story_Revive) {}

    Ref<ui::Image> LoadingBar;
    /// The free revive and the one for an advert.
    Ref<Object> RevivePanel;
    Ref<Object> WatchAdPanel;
    Ref<Object> ButtonNoThanks;
    Sound MissionLoseCommentarySoundClipMale;
    Sound MissionLoseCommentarySoundClipFemale;
    /// For developers: revives without an advert.
    bool revivesWithoutAdvert = false;

    void btnWatchVideoOnClick();
    void btnReviveOnClick();
    void btnNoThanksOnClick();

    void RevivePlayer();
    void SetWatchVideoButtonInteractable() { isWatchVideoCalled_ = false; }

private:
    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;
    void OnBackKey() override { btnNoThanksOnClick(); }

    float currentAmount_ = 0;
    bool isWatchVideoCalled_ = false;
};

/// A banner over the level that has just ended, which then gives way to the result menu.
class ResultSplash : public MenuController {
public:
    ResultSplash(MenuState splash, MenuState result) : MenuController(splash), result_(result) {}

    Sound commentary;

private:
    void OnStart() override;
    void ShowResult();

    MenuState result_;
};

class LevelWonMenuController : public Behaviour<LevelWonMenuController, ResultSplash> {
public:
    LevelWonMenuController() : Behaviour(MenuState::Story_WinSplash, MenuState::Story_Win) {}
};

class LevelFailedMenuController : public Behaviour<LevelFailedMenuController, ResultSplash> {
public:
    LevelFailedMenuController() : Behaviour(MenuState::Story_DefeatSplash, MenuState::Story_Defeat) {}
};

}  // namespace zv::VantorUI
