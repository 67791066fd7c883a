/*
 * Fills the lookup from each popup state to the function that builds that popup. The builders are
 * stored here without being called, so making the table creates no screen and costs little. A
 * popup's tree is made when that popup is first needed.
 */
#include "content/hud/level_helpers.h"
#include "content/scenes/tables.h"
#include "content/screens/menus/menu_screens.h"
#include "content/screens/shop/reward_popups.h"
#include "content/screens/shop/stores.h"

namespace zv::content {

using VantorUI::PopupStates;

// The state is the key, so a second line for the same state would replace the earlier builder
// instead of adding another. The order of the lines has no effect on the result.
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
    popups[PopupStates::GameplayTimeReward] = BuildPlayTimePopup;
    popups[PopupStates::Offer] = BuildOfferPopup;
    popups[PopupStates::UnlockAllWeapons] = BuildAllWeaponsUnlockedPopup;
    popups[PopupStates::UnlockEverything] = BuildEverythingUnlockedPopup;
    popups[PopupStates::WeaponTrailShop] = BuildWeaponTrialShop;
    popups[PopupStates::CharacterTrailShop] = BuildCharacterTrialShop;
    return popups;
}

}  // namespace zv::content
