#pragma once

#include "kit/weapons/gun.h"
#include "menus/common/screen_controller.h"

namespace zv::ui {
class Text;
}

// What stands between the saved pallet count and the player: loading the guns, and the two popups.
namespace zv::Vantor::PalletsSystem {

/// On the player's character: loads its guns from the saved count, and offers more when they run dry.
class PalletsSetup : public Behaviour<PalletsSetup>, public Kelvro::PalletsSupply {
public:
    void UpdateWeaponsBulletInventory();
    void UpdateHud();
    /// Opens the shop a moment later, unless the last pallet won the level.
    void ShowPalletsPopup() override;

private:
    void OnEnable() override;
};

/// Pauses the level to sell pallets. Closing it without buying ends the level.
class CanvasBuyPalletsPopupMenuController
    : public Behaviour<CanvasBuyPalletsPopupMenuController, VantorUI::PopupController> {
public:
    CanvasBuyPalletsPopupMenuController() : Behaviour(VantorUI::PopupStates::BuyPallets) {}

    Ref<ui::Text> lblCoins;
    Ref<Object> btnClose;

    void OnCloseBtn();

private:
    void OnEnable() override;
    void OnBackKey() override { OnCloseBtn(); }
    void OnClosed() override { DestroyPopup(); }

    static void SetupGame(bool isBeingPaused);
    Sequence EnableCloseBtn(float wait);
    void DestroyPopup() const;
    static void UpdatePlayerBulletsAndHud();
};

NAMED_ENUM(BuyState, Coins, Ads)

/// One way to buy, inside that popup.
class PalletsBuyingManager : public Behaviour<PalletsBuyingManager> {
public:
    BuyState buyState = BuyState::Coins;
    int palletsAmountToAdd = 0;
    int coinsAmount = 0;
    int adsAmount = 0;
    Ref<ui::Text> lblPalletsAmount;
    /// The price, or the adverts watched so far.
    Ref<ui::Text> lblBuyText;
    Ref<CanvasBuyPalletsPopupMenuController> canvasBuyPalletsPopupMenuController;

    void OnBuyPallets();
    void BuyPalletsWithCoins();
    /// Counts one advert.
    void BuyPalletsWithAds();

private:
    void OnEnable() override;
    void ShowCost() const;
    void Deliver() const;
};

/// Reports the pallets that were added last.
class CanvasPalletsWonPopupMenuController
    : public Behaviour<CanvasPalletsWonPopupMenuController, VantorUI::PopupController> {
public:
    CanvasPalletsWonPopupMenuController() : Behaviour(VantorUI::PopupStates::PalletsWon) {}

    Ref<ui::Text> lblMsg;

    void btnCloseOnClick() { Close(); }

private:
    void OnEnable() override;
};

}  // namespace zv::Vantor::PalletsSystem
