/*
 * Loads the player's guns from the saved pallet count and sells more pallets when the guns run
 * dry. `ShowPalletsPopup` starts a detached sequence that waits, checks that the fight is still on
 * and then displays the popup. While open, the popup holds time stopped and the level's HUD and
 * camera hidden; closing it undoes both. A purchase first raises the saved count and then closes
 * the popup, because it is the closing that reloads the guns from that count. The close button
 * goes through the same closing and then asks the mode for its summary.
 */
#include "shop/pallets/pallets.h"

#include "engine/ui/text.h"
#include "foundation/audio/sound_manager.h"
#include "foundation/data_holder.h"
#include "foundation/modes/mode_manager.h"
#include "foundation/screens/popups_manager.h"
#include "foundation/settings/game_constants.h"
#include "foundation/settings/pallets_constants.h"
#include "foundation/settings/saved_count.h"
#include "foundation/util/helper_methods.h"
#include "kit/common/hud.h"
#include "kit/weapons/character_inventory.h"
#include "services/adverts/plugin_call_back_manager.h"
#include "services/adverts/reward_receivers.h"
#include "services/analytics/rurevuroz_evadiziza.h"
#include "story/level/level_mode.h"

namespace zv::Vantor::PalletsSystem {
namespace {

using Analytics = RurevurozEvadiziza;
using HelperMethods::FormatNumber;
using VantorUI::PopupsManager;
using VantorUI::PopupStates;

/// Time for the last ball to land.
constexpr float kPopupDelay = 0.5f;
constexpr float kCoverScreenDelay = 1.5f;
constexpr float kCloseButtonDelay = 2;

// A null mode counts as no fight, so callers may use `mode` freely once this has returned true. On
// the roof top the mode must also be in gameplay; for the other kinds it is enough that enemies
// remain and the summary is not up.
bool IsFightOn(Ref<ModeManager> mode) {
    if (!mode || mode->allEnemiesDead() || mode->isInSummary()) return false;
    return mode->kind() != ModeKind::RoofTop || mode->isInGameplay();
}

// The fight is checked again after each wait, because the level can be won or left in the
// meantime. A roof top whose cover screen is up gets the popup after 0.5 + 1.5 = 2 seconds, other
// levels after 0.5.
Sequence OfferPallets(Ref<ModeManager> mode) {
    co_await RealSeconds(kPopupDelay);
    if (!IsFightOn(mode)) co_return;
    // Used only once the kind is known to be `RoofTop`, so the result of the cast doesn't matter
    // for other modes.
    const Ref<LevelMode> level = mode.As<LevelMode>();
    if (mode->kind() == ModeKind::RoofTop && level->coverScreen->activeSelf()) {
        co_await RealSeconds(kCoverScreenDelay);
        if (!IsFightOn(mode)) co_return;
        level->coverScreen->SetActive(false);
    }
    // Both guns of a pair report that they are dry.
    if (!PopupsManager::IsPopupEnabled(PopupStates::BuyPallets)) PopupsManager::DisplayPopup(PopupStates::BuyPallets);
}

}  // namespace

void PalletsSetup::OnEnable() {
    if (Kelvro::Gun::ArePalletsInUse()) UpdateWeaponsBulletInventory();
}

// Each gun is loaded from the whole count, not from a share of it: with 30 pallets, both guns of a
// pair get `LoadFromCount(30)`. Either hand of a description may be empty, and an item need not be
// a gun.
void PalletsSetup::UpdateWeaponsBulletInventory() {
    const Ref<Kelvro::CharacterInventory> inventory = object().Get<Kelvro::CharacterInventory>();
    if (!inventory) return;
    const int count = PalletsConstants::GetCurrentPalletsCount();
    for (const Kelvro::WeaponDescription& weapon : inventory->Weapons) {
        for (const Ref<Object>& item : {weapon.LeftItem, weapon.RightItem}) {
            if (const Ref<Kelvro::Gun> gun = item ? item->Get<Kelvro::Gun>() : nullptr) gun->LoadFromCount(count);
        }
    }
}

void PalletsSetup::UpdateHud() {
    const Ref<Kelvro::FighterHud> hud = Kelvro::FighterHud::current;
    if (!hud) return;
    hud->UpdateTotalPalletsText();
    hud->SetPalletsFillPercentage(1);
}

// The mode is fixed at the moment of the call, so the later checks are about the level in which
// the guns ran dry.
void PalletsSetup::ShowPalletsPopup() {
    StartDetached(OfferPallets(RunningMode()));
}

void CanvasBuyPalletsPopupMenuController::OnEnable() {
    Time::Stop(*this);
    Analytics::SendInsufficientPalletsPopupAnalytics(InsufficientPalletsPopupState::OPEN);
    Analytics::SendOutOfPalletsAnalytics();
    btnClose->SetActive(false);
    if (lblCoins) lblCoins->text = FormatNumber(GameConstants::GetTotalCoins());
    SetupGame(true);
    // Counted in real seconds, since time has been stopped above.
    StartSequence(EnableCloseBtn(kCloseButtonDelay));
}

// Listening stays on while the popup is open and also when no mode is running; it is switched off
// only on closing inside a level. The HUD and the gameplay camera go the opposite way to the
// pause, and either may be null.
void CanvasBuyPalletsPopupMenuController::SetupGame(bool isBeingPaused) {
    const Ref<ModeManager> mode = RunningMode();
    SoundManager::SetListening(isBeingPaused || !mode);
    if (!mode) return;
    for (const Ref<Object>& part : {mode->hudPanel(), mode->gameplayCamera}) {
        if (part) part->SetActive(!isBeingPaused);
    }
}

Sequence CanvasBuyPalletsPopupMenuController::EnableCloseBtn(float wait) {
    co_await RealSeconds(wait);
    btnClose->SetActive(true);
}

void CanvasBuyPalletsPopupMenuController::OnCloseBtn() {
    Analytics::SendInsufficientPalletsPopupAnalytics(InsufficientPalletsPopupState::CLOSE);
    // Closing shows the HUD again, so it comes before the summary, which hides it.
    Close();
    if (const Ref<ModeManager> mode = RunningMode()) mode->RequestSummary();
}

// Runs however the popup is closed, bought or not. `Resume` pairs with the `Stop` in `OnEnable`
// and passes the same owner.
void CanvasBuyPalletsPopupMenuController::DestroyPopup() const {
    Time::Resume(*this);
    SetupGame(false);
    UpdatePlayerBulletsAndHud();
}

// Does nothing without a running mode, a player or its `PalletsSetup`. An empty count also leaves
// the guns and the HUD alone, as when the player closes without buying.
void CanvasBuyPalletsPopupMenuController::UpdatePlayerBulletsAndHud() {
    const Ref<Object> player = RunningMode() ? RunningMode()->player() : nullptr;
    const Ref<PalletsSetup> setup = player ? player->Get<PalletsSetup>() : nullptr;
    if (!setup || PalletsConstants::GetCurrentPalletsCount() <= 0) return;
    setup->UpdateWeaponsBulletInventory();
    setup->UpdateHud();
}

void PalletsBuyingManager::OnEnable() {
    canvasBuyPalletsPopupMenuController = object().GetUpward<CanvasBuyPalletsPopupMenuController>();
    // Only the advert offer takes the reward. A coin offer in the same popup must not register, or
    // the reward could reach an object whose `adsAmount` and pallets are not meant for it.
    if (buyState == BuyState::Ads)
        RewardReceivers::Register(AdsRewards::BuyPallets, HANDLER(self(), BuyPalletsWithAds));
    if (lblPalletsAmount) lblPalletsAmount->text = FormatNumber(palletsAmountToAdd);
    ShowCost();
}

// For coins the label is the price. For adverts it is progress, so two watched out of three reads
// "2/3".
void PalletsBuyingManager::ShowCost() const {
    if (!lblBuyText) return;
    lblBuyText->text = buyState == BuyState::Coins
                           ? FormatNumber(coinsAmount)
                           : fmt::format("{}/{}", PalletsConstants::GetWatchedAdsForPalletsBuying(), adsAmount);
}

// A coin purchase is finished within this call. The advert path only asks for a reward, and
// `BuyPalletsWithAds` does the rest when the handler registered in `OnEnable` is called.
void PalletsBuyingManager::OnBuyPallets() {
    if (buyState == BuyState::Coins) return BuyPalletsWithCoins();
    Analytics::SendPalletsBuyButtonClickedAnalytics(UnlockState::VIDEO_AD);
    DataHolder::RequestReward(AdsRewards::BuyPallets, object());
}

void PalletsBuyingManager::BuyPalletsWithCoins() {
    Analytics::SendPalletsBuyButtonClickedAnalytics(UnlockState::COINS);
    // A balance equal to the price is enough. One coin less gives the toast and leaves the popup
    // open with nothing spent.
    if (GameConstants::GetTotalCoins() < coinsAmount) {
        return PluginCallBackManager::doToast("NOT ENOUGH COINS TO BUY PALLETS",
                                              canvasBuyPalletsPopupMenuController->object());
    }
    GameConstants::AddCoins(-coinsAmount);
    Deliver();
}

// The tally is kept in `PalletsConstants`, not in this object, so it doesn't start over with each
// popup. With `adsAmount` 3, the first two adverts only move the label to "1/3" and "2/3"; the
// third sets the tally back to 0 and delivers.
void PalletsBuyingManager::BuyPalletsWithAds() {
    Analytics::SendRewardAdAwardedAnalytics(ToText(AdsRewards::BuyPallets));
    PalletsConstants::SetWatchedAdsForPalletsBuying(CountPlus(PalletsConstants::GetWatchedAdsForPalletsBuying(), 1));
    ShowCost();
    if (PalletsConstants::GetWatchedAdsForPalletsBuying() < adsAmount) return;
    PalletsConstants::SetWatchedAdsForPalletsBuying(0);
    Deliver();
}

// The pallets must be added before `Close`, which reloads the guns from the saved count and skips
// them if it is still zero.
void PalletsBuyingManager::Deliver() const {
    PalletsConstants::AddPallets(palletsAmountToAdd);
    Analytics::SendPalletsBuyAnalytics(buyState == BuyState::Coins ? UnlockState::COINS : UnlockState::VIDEO_AD);
    canvasBuyPalletsPopupMenuController->Close();
}

// The amount is read once, on opening, so it has to be in `DataHolder` before the popup is
// displayed.
void CanvasPalletsWonPopupMenuController::OnEnable() {
    if (lblMsg)
        lblMsg->text = fmt::format("YOU HAVE RECEIVED {} PALLETS", DataHolder::instance->palletsAmountToGiveOnPopup);
}

}  // namespace zv::Vantor::PalletsSystem
