#pragma once

#include "menus/common/menu_parts.h"
#include "menus/common/screen_controller.h"

namespace zv::ui {
class ScrollView;
}

namespace zv::VantorUI {

struct CommonSprites {
    ui::Sprite UnlockedLevelBG;
    ui::Sprite SelectedLevelBG;
    ui::Sprite LockedLevelBG;
    ui::Sprite LockedStar;
    ui::Sprite UnLockedStar;
    ui::Sprite LockedBoss;
    ui::Sprite UnLockedBoss;
};

/// The level grid of the current story episode. An advert opens the first locked level.
class MissionSelectionMenuController : public Behaviour<MissionSelectionMenuController, MenuController> {
public:
    MissionSelectionMenuController() : Behaviour(MenuState::UI_MissionSelection) {}

    Ref<Object> ButtonUnlockAllLevels;
    Ref<Object> AdsForLevelsUnlocking;
    Ref<Object> ButtonTryAnyLevel;
    Ref<Object> Coins;
    Ref<ui::Text> lblEpisode;
    CommonSprites sprites;
    Ref<ui::ScrollView> ScrollRect;
    Ref<Object> testingButtons;
    /// Copied for each level. The boss marker is child 0 of its child 0; its other children are "Level" (the boss
    /// icon), "Stars" and "LockedOrNo" (number, lock, advert badge). Its `ui::Sway` marks the current level.
    Ref<Object> tempButton;

    void btnLevelOnClick(int levelNo);
    void btnBackOnClick();
    void btnUnlockAllLevelsOnClick() { RequestAdvert(AdsRewards::UnlockAllLevelsMissionSelectionMenu); }
    void btnTryAnyLevelOnClick() { RequestAdvert(AdsRewards::TryAnyLevelMissionSelectionMenu); }

    void UnlockNextLevel();
    void UnlockAllLevels();
    void UnlockAllLevelsOnTrial();
    void UnSubAllAdEvents();
    void StartMission(int levelNo);
    void DrawGrid();

private:
    /// Neighbouring buttons that are drawn alike. The last of an open stretch is the current level.
    struct Stretch {
        int first = 0;
        int last = 0;
        bool isLocked = false;
    };

    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;
    void OnBackKey() override { btnBackOnClick(); }

    void BuildGrid();
    void ShowOffers();
    void Draw(Stretch stretch);
    void DrawButton(int levelNo, Stretch stretch);
    static bool AreStarsLit(int levelNo, Stretch stretch);

    std::vector<Ref<Object>> levels_;
    /// False once an advert has been watched here, which spares the player the loading screen's.
    bool shouldShowInterstitial_ = true;
};

}  // namespace zv::VantorUI
