#include "content/hud/level_helpers.h"
#include "content/scenes/tables.h"
#include "content/screens/menus/menu_screens.h"
#include "content/screens/shop/reward_popups.h"

namespace zv::content {

using VantorUI::PopupStates;

VantorUI::PopupTable GamePopups() {
    VantorUI::PopupTable popups;
    popups[PopupStates::RateUs] = BuildRateUsPopup;
    popups[PopupStates::Activity] = BuildActivityPopup;
    popups[PopupStates::Unlocked] = BuildUnlockedPopup;
    popups[PopupStates::UnlockAllLevels] = BuildLevelsUnlockedPopup;
    popups[PopupStates::PowerUpsPopup] = BuildPowerUpPopup;
    popups[PopupStates::DailyReward] = BuildDailyRewardPopup;
    popups[PopupStates::DailyRewardClaimed] = BuildDailyRewardClaimedPopup;
    popups[PopupStates::CoinsWon] = BuildCoinsWonPopup;
    popups[PopupStates::PalletsWon] = BuildPalletsWonPopup;
    popups[PopupStates::BuyPallets] = BuildBuyPalletsPopup;
    return popups;
}

}  // namespace zv::content
