#pragma once

#include <vector>

#include "engine/ui/sprite.h"
#include "foundation/settings/daily_reward_constants.h"
#include "menus/common/screen_controller.h"

namespace zv::ui {
class Text;
}

namespace zv::DailyReward {

/// Describes the calendar for the whole run. Claims go by `DailyRewardConstants`, not by this list.
class DailyRewardsManager : public Behaviour<DailyRewardsManager> {
public:
    static inline Ref<DailyRewardsManager> instance;

    std::vector<DailyRewardInfo> dailyRewards;

private:
    void OnCreate() override;
};

}  // namespace zv::DailyReward

namespace zv::VantorUI {

struct DailyRewardCommonSprites {
    /// The background of the tile that is due.
    ui::Sprite SelectedLevel;
    ui::Sprite SelectedLevelDay7;
    ui::Sprite ClaimedReward;
    ui::Sprite CoinsLessReward;
    ui::Sprite CoinsNormalReward;
    ui::Sprite CoinsMoreReward;
    ui::Sprite CoinsMaximumReward;

    const ui::Sprite& CoinsPicture(int amount) const;
};

/// The seven-day calendar, with the day that is due lit.
class DailyRewardPopupMenuController : public Behaviour<DailyRewardPopupMenuController, PopupController> {
public:
    DailyRewardPopupMenuController() : Behaviour(PopupStates::DailyReward) {}

    Ref<Object> DailyRewards;
    Ref<Object> ButtonCalim;
    DailyRewardCommonSprites CommonSprites;
    /// The tiles. Each has a background, an animator that is off, and the children "lblDay", "lblReward", "imgReward",
    /// "imgRewardCoins" and "imgLocked".
    std::vector<Ref<Object>> Rewards;

    void btnClaimOnClick();
    /// Gives the day up.
    void btnMissOnClick();
    void btnSetTo0OnClick() { Disable(); }
    void Disable() { Close(); }

private:
    void OnEnable() override;
    void OnClosed() override { ShowCalendar(true); }

    void ShowDay(Object& tile, const DailyReward::Reward& reward, bool isDue) const;
    void AddClaimedMark(Object& tile) const;
    void ShowCalendar(bool shown) const;
};

/// Pays the day that has just been claimed, as it opens.
class DailyRewardClaimedPopupMenuController : public Behaviour<DailyRewardClaimedPopupMenuController, PopupController> {
public:
    DailyRewardClaimedPopupMenuController() : Behaviour(PopupStates::DailyRewardClaimed) {}

    DailyRewardCommonSprites CommonSprites;
    /// A picture for each day, then the coins.
    std::vector<Ref<Object>> Rewards;
    Ref<ui::Text> lblRewardMsg;

    void btnContinueOnClick();

private:
    void OnEnable() override;
    void OnBackKey() override { btnContinueOnClick(); }
    void OnClosed() override { RequestInterstitial(); }

    void PayCoins(int amount) const;
    void PayItem(const DailyReward::Reward& reward) const;
};

/// Confirms the coins of a free-coins advert.
class CoinsWonPopupMenuController : public Behaviour<CoinsWonPopupMenuController, PopupController> {
public:
    CoinsWonPopupMenuController() : Behaviour(PopupStates::CoinsWon) {}

    void btnCloseOnClick() { Close(); }
};

}  // namespace zv::VantorUI
