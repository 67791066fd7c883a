/*
 * Drives a showroom that shows one shelf item at a time, with the parts that differ between
 * showrooms left to virtual methods. `Open` sets up the screen and ends on the saved choice, and
 * browsing then goes through `Display`, which records the index, redraws the ownership widgets and
 * calls `ShowItem`. The index in `shownIndex_` is what the buying, advert and refresh code works
 * on. Coins unlock at once, while an advert is requested here and its reward comes back later
 * through a handler.
 */
#include "shop/selection/selection_menu.h"

#include "engine/animation/animator.h"
#include "engine/ui/text.h"
#include "foundation/data_holder.h"
#include "foundation/settings/game_constants.h"
#include "foundation/settings/level_constants.h"
#include "foundation/util/helper_methods.h"
#include "menus/common/menu_parts.h"
#include "services/analytics/rurevuroz_evadiziza.h"
#include "shop/catalogues.h"

namespace zv::VantorUI {
namespace {

namespace LevelConstants = LevelSystem::LevelConstants;

constexpr int kFreeCoins = 1000;

}  // namespace

void SelectionMenu::Open() {
    btnBack->SetActive(caller() != MenuState::Story_Gift);
    testingButtons->SetActive(IsTestingMode());
    SetWatchedAdsText();
    unlockAllButton->SetActive(shelf().OffersUnlockAll());
    ShowBalance();
    itemRow.SetToDefault(shelf());
    ShowSavedChoice();
}

void SelectionMenu::ShowSavedChoice() {
    Display(shelf().selected());
    itemRow.SnapTo(shownIndex_);
}

void SelectionMenu::BrowseBy(int step) {
    // Adding the count keeps the sum from going negative for a step of -1: with 5 items, 0 - 1 + 5
    // gives 4, and 4 + 1 + 5 wraps to 0. The shelf must not be empty, since its count is the
    // divisor.
    Browse((shownIndex_ + step + shelf().count()) % shelf().count());
    itemRow.SnapTo(shownIndex_);
}

void SelectionMenu::Browse(int index) {
    Display(index);
    // A locked item can be looked at, but the saved choice stays on the last unlocked one.
    if (!isShownLocked()) SaveChoice();
}

void SelectionMenu::Display(int index) {
    // Set first, because `RefreshOwnership` and `ShowItem` read the shown item through this index.
    shownIndex_ = index;
    lblName->text = shelf().at(index).name;
    RefreshOwnership();
    // Two items' animations would pull at the same bars for ever.
    for (const SequenceId animation : std::exchange(animations_, {})) Stop(animation);
    ShowItem();
}

void SelectionMenu::RefreshOwnership() {
    const Shelf::Item item = shelf().at(shownIndex_);
    Price->SetActive(item.locked);
    // The shop on the home menu leads nowhere: it only sells.
    const bool hasAction = item.locked || caller() != MenuState::UI_Home;
    actionButton->object().SetActive(hasAction);
    equippedTag->SetActive(!hasAction);
    if (item.locked) {
        lblPrice->text = HelperMethods::GroupDigits(item.price);
        actionButton->ShowPrice(item.price);
    } else {
        actionButton->ShowLabel();
    }
    SetRewardedAdButtonText(item.locked);
    // This can just hide the button; `Open` is what shows it.
    if (shelf().AreAllUnlocked()) unlockAllButton->SetActive(false);
    itemRow.Refresh(shelf(), shownIndex_);
}

void SelectionMenu::RefreshOwnershipKeepingChoice() {
    // With item 2 saved and item 5 on show, a win that unlocks 5 brings 2 back. A shown item that
    // is still locked stays in view.
    if (!isShownLocked() && shownIndex_ != shelf().selected()) return ShowSavedChoice();
    RefreshOwnership();
}

bool SelectionMenu::isShownLocked() const {
    return shelf().at(shownIndex_).locked;
}

void SelectionMenu::ShowBalance() const {
    lblCoins->text = HelperMethods::GroupDigits(GameConstants::GetTotalCoins());
}

void SelectionMenu::SetWatchedAdsText() const {
    lblUnlockAllProgress->text = shelf().UnlockAllProgress();
}

void SelectionMenu::Animate(Sequence animation) {
    animations_.push_back(StartSequence(std::move(animation)));
}

void SelectionMenu::SetRewardedAdButtonScale(float scale) const {
    rewardButton->SetLocalScale(Vec3(DataHolder::ShouldShowAdsButtons() ? scale : 0));
}

void SelectionMenu::DisableUnlockAllAnimator() const {
    unlockAllButton->Get<Animator>()->SetEnabled(false);
}

void SelectionMenu::btnGetOnClick() {
    // Held before the unlock, so the price to deduct is still at hand afterwards. With too few
    // coins and adverts switched off, the tap does nothing.
    const Shelf::Item item = shelf().at(shownIndex_);
    if (item.IsAffordable()) {
        Unlock(UnlockState::COINS);
        GameConstants::AddCoins(-item.price);
        ShowBalance();
    } else if (DataHolder::instance->enableAds) {
        RurevurozEvadiziza::SendRewardAdClickedAnalytics(ToText(shelf().adverts().unlockOne));
        shelf().ReportUnlockClicked(UnlockState::VIDEO_AD);
        RequestAdvert(shelf().adverts().unlockOne);
    }
}

void SelectionMenu::UnlockShownItem(UnlockState paidWith) {
    if (paidWith == UnlockState::VIDEO_AD) ReportAwarded(shelf().adverts().unlockOne);
    shelf().ReportUnlocked(paidWith);
    shelf().Unlock(shownIndex_);
    RefreshOwnership();
}

void SelectionMenu::AddFreeCoins() {
    GameConstants::AddCoins(kFreeCoins);
    ShowBalance();
    ShowPopup(PopupStates::CoinsWon);
}

bool SelectionMenu::CountUnlockAllAdvert() {
    const bool wasLast = shelf().CountUnlockAllAdvert();
    SetWatchedAdsText();
    if (!wasLast) return false;
    // Everything is the player's now, but the choice stays as it was.
    RefreshOwnershipKeepingChoice();
    return true;
}

void SelectionMenu::GoBack(MenuState menu) {
    if (caller() != MenuState::UI_Home) return SetMenuToDisplay(menu);
    // `caller` returns a reference, so this clears the shared record of who opened the menu.
    caller() = MenuState::None;
    SetMenuToDisplay(MenuState::UI_Home);
}

bool SelectionMenu::LeaveIfCampaignIsOver() {
    const bool isOver = LevelConstants::IsLastStoryMode() && LevelConstants::IsLastLevelOfCurrentMode();
    if (caller() != MenuState::Story_Gift || !isOver) return false;
    caller() = MenuState::None;
    SetMenuToDisplay(MenuState::UI_ModeSelection);
    return true;
}

}  // namespace zv::VantorUI
