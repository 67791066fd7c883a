#pragma once

#include "menus/level/result_menu.h"

namespace zv {
class Animator;
}
namespace zv::LevelSystem {
struct Episode;
}

namespace zv::VantorUI {

/// Ends a won level: saves the progress and pays the reward before any button is pressed, then announces what has been
/// unlocked or starts the next level. As an activity summary it ends an activity of the home menu and unlocks nothing.
class WinMenuController : public Behaviour<WinMenuController, ResultMenu> {
public:
    WinMenuController() : Behaviour(MenuState::Story_Win) {}

    bool isActivitySummary = false;
    /// The summary's two buttons; the second shows only after a failure.
    Ref<Object> btnContinueOrRetry;
    Ref<Object> btnContinue;
    /// Children: 0 the advert claim, whose child 1 is its text; 1 the plain claim that stands in for it; 2 the holder
    /// of `btnClaim`, which goes beside the advert claim.
    Ref<Object> btnRewardedClaim;
    Ref<Object> btnClaim;
    Ref<Object> btnHome;
    /// The gift meter's button, which is withdrawn with the others.
    Ref<Object> btnGiftClaim;
    /// Offered after a level won on trial.
    Ref<Object> btnUnlockAllLevels;
    Ref<Object> lblAllLevelsCount;
    Ref<ui::Text> HeadShots;
    Ref<ui::Text> TotalKilled;
    Ref<ui::Text> TotalReward;
    /// Answers the triggers "Simple" and "IsTrial", and calls `SetClaimButtons` and, for a trial, `OfferAllLevels`.
    Ref<Animator> WinAnimator;

    void btnClaimOnClick();
    void btnRewardedClaimOnClick(int xTimesReward);
    void btnNextOnClick();
    void btnRetryOnClick();
    void btnHomeOnClick();
    void btnUnlockAllLevelsOnClick() { RequestAdvert(AdsRewards::UnlockAllLevelsWinMenu); }

    void GiveRewardedClaimReward();
    void UnlockAllLevels();
    void SetClaimButtons();
    void OfferAllLevels();
    void StartNextMission();

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnBackKey() override;

    void ReportWin() const;
    void SaveProgress();
    Sequence Present();
    Sequence CountResults();
    void ActivateClaimButton();
    void ChangeButtonsActiveState(bool isActive);
    Sequence ContinueShortly();
    bool AnnounceNewMode() const;

    // Finishing an episode moves the current mode on, so these are noted first.
    const LevelSystem::Episode* episodePlayed_ = nullptr;
    bool wasLastLevel_ = false;
    bool isTrialWin_ = false;

    /// How many more times the advert claim pays the reward.
    int noOfMultiples_ = 0;
    /// The advert claim has written its total, which a count that is still running must leave alone.
    bool isMultiplied_ = false;
    bool isClaimed_ = false;
    bool hasContinued_ = false;
};

}  // namespace zv::VantorUI
