#pragma once

#include "menus/common/menu_parts.h"
#include "menus/common/screen_controller.h"

namespace zv::LevelSystem {
struct Episode;
}

namespace zv::VantorUI {

/// The hub of the front menus. It is built anew for every visit, and greets the player with at most one popup.
class HomeMenuController : public Behaviour<HomeMenuController, MenuController> {
public:
    HomeMenuController() : Behaviour(MenuState::UI_Home) {}

    /// The pulse of the play button, which rests while a popup is open.
    Ref<Component> btnStartAnimator;
    Ref<Object> ButtonGetFreeCoins;
    /// Children of the activity button.
    std::vector<ActivityImage> activityImages;
    Ref<ui::Text> currentLevelText;

    void btnStartOnClick();
    void Listener_ModesButton() { SetMenuToDisplay(MenuState::UI_ModeSelection); }
    /// Starts the next unplayed story level, or a team match once there is none.
    void Listener_PlayButton();
    void btnGunsOnClick();
    void btnPlayersOnClick();
    void Listener_WeaponHeroShopButton() { SetMenuToDisplay(MenuState::UI_WeaponHeroShop); }
    void btnSettingsOnClick() { SetMenuToDisplay(MenuState::UI_Settings); }
    void btnBackOnClick() { SetMenuToDisplay(MenuState::UI_Exit); }
    void btnRateUsOnClick() { ShowPopupAtRest(PopupStates::RateUs); }
    void btnDailyRewardOnClick();
    void btnGameplayTimeRewardsOnClick();
    void btnActivityOnClick() { StartActivity(); }
    void btnGetCoinsOnClick() { RequestReportedAdvert(AdsRewards::Coins1000HomeMenu); }
    void btnMoreGamesOnClick();

    void Add1000Coins();
    void StartActivity();

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnFrame() override;
    void OnBackKey() override { btnBackOnClick(); }

    void Welcome();
    bool ShowDuePopup();
    void ShowPopupAtRest(PopupStates popup);
    void ShowOffers();
    void StartTeamMatch();
    void StartMission(int levelNo);

    const LevelSystem::Episode* lastUnlockedMode_ = nullptr;
    int lastUnlockedLevel_ = 0;
};

/// Holds the home menu's entrances back until no popup is open.
class HomeMenuAnimationController : public Behaviour<HomeMenuAnimationController> {
private:
    void OnCreate() override { PlayEntrances(false); }
    void OnUpdate() override;
    void PlayEntrances(bool isPlaying);
};

}  // namespace zv::VantorUI
