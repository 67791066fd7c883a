#pragma once

#include <vector>

#include "menus/common/screen_controller.h"
#include "services/analytics/event_kinds.h"
#include "shop/selection/selection_displays.h"

namespace zv {
class Animator;
}

namespace zv::VantorUI {

/// A showroom: one item of a shelf at a time over a row of them all, with the ways to own it.
class SelectionMenu : public MenuController {
public:
    SelectionMenu(MenuState state, const Shelf& shelf) : MenuController(state), shelf_(&shelf) {}

    ItemRow itemRow;
    Ref<Object> btnBack;
    /// The price tag, shown while the item is locked.
    Ref<Object> Price;
    Ref<ui::Text> lblPrice;
    Ref<ui::Text> lblCoins;
    Ref<ui::Text> lblName;
    Ref<ActionButton> actionButton;
    /// Stands in for the action button where that has nothing to do.
    Ref<Object> equippedTag;
    /// Free coins, or an offer that goes with a locked item. It is hidden by its scale.
    Ref<Object> rewardButton;
    Ref<ui::Text> lblRewardButton;
    Ref<Object> unlockAllButton;
    Ref<ui::Text> lblUnlockAllProgress;
    Ref<Object> testingButtons;

    const Shelf& shelf() const { return *shelf_; }
    /// The item on show, by its place on the shelf.
    int shownIndex() const { return shownIndex_; }

protected:
    /// Who opened the menu: `UI_Home`, `Story_Gift` or `None`.
    virtual MenuState& caller() const = 0;
    /// Makes the shown item the hub's current one, and shows its stats and model.
    virtual void ShowItem() = 0;
    /// Saves the shown item, which is unlocked, as the player's choice.
    virtual void SaveChoice() const = 0;
    virtual void SetRewardedAdButtonText(bool isLocked) = 0;

    void Open();
    void ShowSavedChoice();
    /// Steps round the shelf, and brings the item's button into view.
    void BrowseBy(int step);
    void Browse(int index);
    /// Brings the price, the buttons and the row up to date with what the player owns.
    void RefreshOwnership();
    /// `RefreshOwnership` after a win that unlocks without choosing. An unlocked item on show is always the choice, so
    /// when the win has unlocked the one on show, the choice is shown in its place.
    void RefreshOwnershipKeepingChoice();
    bool isShownLocked() const;

    /// Runs until it ends or another item is shown.
    void Animate(Sequence animation);
    void SetRewardedAdButtonScale(float scale) const;
    void DisableUnlockAllAnimator() const;

    /// Buys the shown item, with an advert if the coins are too few. `Unlock` follows either way.
    void btnGetOnClick();
    virtual void Unlock(UnlockState paidWith) = 0;
    void UnlockShownItem(UnlockState paidWith);
    void AddFreeCoins();
    /// True when that advert was the last.
    bool CountUnlockAllAdvert();

    /// Leaves for home if that is where the player came from, else for `menu`.
    void GoBack(MenuState menu);
    /// After a gift for the very last level there is none to go on to: goes to mode selection and returns true.
    bool LeaveIfCampaignIsOver();

private:
    void Display(int index);
    void ShowBalance() const;
    void SetWatchedAdsText() const;

    const Shelf* shelf_;
    int shownIndex_ = 0;
    std::vector<SequenceId> animations_;
};

}  // namespace zv::VantorUI
