/*
 * Shows the reward calendar and pays out the day that is claimed. The calendar paints its tiles
 * from `DailyRewardConstants` when it opens. Claiming records the claim there and opens a second
 * popup, which reads it back and pays as it is enabled. The calendar stays open underneath with
 * its contents hidden until the player continues, and then both go.
 */
#include "shop/rewards/daily_reward.h"

#include "engine/animation/animator.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "foundation/screens/popups_manager.h"
#include "foundation/settings/game_constants.h"
#include "foundation/settings/pallets_constants.h"

namespace zv::DailyReward {

void DailyRewardsManager::OnCreate() {
    KeepAcrossScenes(object());
    instance = this;
}

}  // namespace zv::DailyReward

namespace zv::VantorUI {
namespace {

namespace Calendar = DailyReward::DailyRewardConstants;
using DailyReward::Reward;

// The day paid in pallets; the other days without coins unlock an item.
constexpr int kPalletsDay = 2;
constexpr float kClaimedMarkSize = 145;
constexpr Color kClaimedGreen{0, 1, 0, 1};
constexpr Color kMarkShade{0, 0, 0, 0.5f};

}  // namespace

// Each limit belongs to the larger picture: 1999 is "less", 2000 is "normal", 4000 is "more" and
// 7000 is "maximum".
const ui::Sprite& DailyRewardCommonSprites::CoinsPicture(int amount) const {
    if (amount < 2000) return CoinsLessReward;
    if (amount < 4000) return CoinsNormalReward;
    return amount < 7000 ? CoinsMoreReward : CoinsMaximumReward;
}

// Days count from 1 and tiles from 0, so day 7 is `Rewards.at(6)`. There must be a tile for each
// reward, since `at` throws otherwise.
void DailyRewardPopupMenuController::OnEnable() {
    const int dueDay = Calendar::GetCurrentRewardToClaim().day;
    for (int day = 1; day <= Calendar::GetTotalRewards(); ++day)
        ShowDay(*Rewards.at(day - 1), Calendar::GetReward(day), day == dueDay);
}

// A claimed tile loses its lock and gains a mark, the due one loses its lock and is animated and
// lit, and the rest stay locked. The picture is replaced only for coins; other rewards keep the
// one already on the tile.
void DailyRewardPopupMenuController::ShowDay(Object& tile, const Reward& reward, bool isDue) const {
    if (reward.IsClaimed()) AddClaimedMark(tile);
    tile.FindChild("lblDay")->Get<ui::Text>()->text = fmt::format("DAY {}", reward.day);
    tile.FindChild("lblReward")->Get<ui::Text>()->text = reward.Name();
    if (Calendar::IsCoinsReward(reward)) {
        tile.FindChild("imgReward")->SetActive(false);
        const Ref<Object> coins = tile.FindChild("imgRewardCoins");
        coins->Get<ui::Image>()->sprite = CommonSprites.CoinsPicture(Calendar::GetRewardAmount(reward));
        coins->SetActive(true);
    }
    if (reward.IsClaimed() || isDue) tile.FindChild("imgLocked")->SetActive(false);
    if (!isDue) return;

    tile.Get<Animator>()->SetEnabled(true);
    const bool isLast = reward.day == Calendar::GetTotalRewards();
    tile.Get<ui::Image>()->sprite = isLast ? CommonSprites.SelectedLevelDay7 : CommonSprites.SelectedLevel;
}

void DailyRewardPopupMenuController::AddClaimedMark(Object& tile) const {
    const Ref<ui::Frame> frame = ui::NewFrame("imgClaimed", tile);
    frame->size = Vec2(kClaimedMarkSize);
    const Ref<ui::Image> mark = frame->object().Add<ui::Image>();
    mark->sprite = CommonSprites.ClaimedReward;
    mark->color = kClaimedGreen;
    mark->outline = {kMarkShade, 1};
    mark->shadow = {kMarkShade, {4, -4}};
}

// The claim must be recorded before the popup is shown, because that popup asks for the current
// claimed reward as it opens. If `Commit` refuses, nothing is recorded or paid.
void DailyRewardPopupMenuController::btnClaimOnClick() {
    if (!Commit()) return;
    Calendar::ChangeLastRewardClaimTime(Time::wallClock());
    Calendar::SetRewardToClaimAsClaimed();
    ShowPopup(PopupStates::DailyRewardClaimed);
    // Hidden rather than closed; `OnClosed` shows these parts again, ready for the next opening.
    ShowCalendar(false);
}

// Passes the same `Commit` gate as a claim, but sets no claim time and opens no paying popup.
void DailyRewardPopupMenuController::btnMissOnClick() {
    if (!Commit()) return;
    Calendar::SetRewardToClaimAsNotClaimed();
    Disable();
}

void DailyRewardPopupMenuController::ShowCalendar(bool shown) const {
    DailyRewards->SetActive(shown);
    ButtonCalim->SetActive(shown);
}

// Payment happens on enabling, so each opening pays and must follow a claim of its own.
void DailyRewardClaimedPopupMenuController::OnEnable() {
    const Reward reward = Calendar::GetCurrentClaimedReward();
    for (const Ref<Object>& picture : Rewards) picture->SetActive(false);
    if (Calendar::IsCoinsReward(reward)) {
        PayCoins(Calendar::GetRewardAmount(reward));
    } else {
        PayItem(reward);
    }
    lblRewardMsg->text = "YOU HAVE RECEIVED " + reward.Name();
}

// The coins picture must be the last entry of `Rewards`, after those of the days.
void DailyRewardClaimedPopupMenuController::PayCoins(int amount) const {
    Rewards.back()->Get<ui::Image>()->sprite = CommonSprites.CoinsPicture(amount);
    Rewards.back()->SetActive(true);
    GameConstants::AddCoins(amount);
}

void DailyRewardClaimedPopupMenuController::PayItem(const Reward& reward) const {
    // Day 3 shows `Rewards.at(2)`.
    Rewards.at(reward.day - 1)->SetActive(true);
    if (reward.day == kPalletsDay) {
        Vantor::PalletsSystem::PalletsConstants::AddPallets(Calendar::GetRewardAmount(reward));
    } else {
        Calendar::UnlockDayReward(reward.day);
    }
}

// Closes this popup and then the calendar, which has been waiting hidden since the claim.
void DailyRewardClaimedPopupMenuController::btnContinueOnClick() {
    Close();
    PopupsManager::DestroyPopup(PopupStates::DailyReward);
}

}  // namespace zv::VantorUI
