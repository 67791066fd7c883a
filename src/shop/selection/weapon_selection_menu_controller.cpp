/*
 * Runs the gun showroom on top of the shared selection menu, and the screen that presents a newly
 * unlocked gun. Showing a gun points the hub's `currentWeapon` at its catalogue entry, which the
 * second screen reads later. Advert rewards arrive through the handlers registered in `OnCreate`,
 * not from the taps that asked for them. Playing and trying a gun both end in `StartMission`.
 */
#include "shop/selection/weapon_selection_menu_controller.h"

#include "engine/ui/text.h"
#include "foundation/data_holder.h"
#include "foundation/screens/popups_manager.h"
#include "foundation/screens/scene_and_menu_manager.h"
#include "menus/common/level_start.h"
#include "services/adverts/plugin_call_back_manager.h"
#include "services/adverts/reward_receivers.h"
#include "shop/catalogues.h"

namespace zv::VantorUI {
namespace {

namespace WeaponsConstants = Weapons::WeaponsConstants;

constexpr float kAdvertRecheckDelay = 0.5f;
constexpr float kBrowseRest = 0.5f;

// One of these popups is enough to keep the gun model out of sight.
bool IsPreviewCovered() {
    constexpr PopupStates kCovering[] = {PopupStates::CoinsWon, PopupStates::UnlockAllWeapons, PopupStates::Offer};
    return std::ranges::any_of(kCovering, PopupsManager::IsPopupEnabled);
}

}  // namespace

WeaponSelectionMenuController::WeaponSelectionMenuController()
    : Behaviour(MenuState::UI_WeaponSelection, Shelf::Guns()) {}

void WeaponSelectionMenuController::OnCreate() {
    using RewardReceivers::Register;
    Register(AdsRewards::Coins1000WeaponMenu, HANDLER(self(), Add1000Coins));
    Register(AdsRewards::TryThisGun, HANDLER(self(), TryThisGun));
    Register(AdsRewards::UnlockWeaponWeaponSelectionMenu, HANDLER(self(), UnlockWeapon, UnlockState::VIDEO_AD));
    Register(AdsRewards::UnlockAllWeaponsWeaponSelectionMenu, HANDLER(self(), UnlockAllWeapons),
             RewardReceivers::Rank::Fallback);
}

void WeaponSelectionMenuController::OnEnable() {
    // Adverts may become available shortly after the screen opens, so the reward button is checked
    // again half a second later.
    CallAfter(kAdvertRecheckDelay, &WeaponSelectionMenuController::CheckFirstTimeFlowAgain);
    Open();
    // Must follow `Open`, which settles the shown gun whose model this may switch off.
    ShowOfferOnce();
}

// Brings the model back once no covering popup is enabled, so the code that hides it for a popup
// needs no closing handler.
void WeaponSelectionMenuController::OnFrame() {
    if (IsPreviewCovered() || weaponMeshEnabler->IsLastTargetWeaponActive()) return;
    weaponMeshEnabler->SetLastTargetWeaponActiveState(true);
}

MenuState& WeaponSelectionMenuController::caller() const {
    return SceneAndMenuManager::instance->weaponsMenuCaller;
}

const ShootingWeapon& WeaponSelectionMenuController::shown() const {
    // Uses a shelf index on the armoury's list, so the two must keep the same order.
    return Armoury().weapons.at(shownIndex());
}

void WeaponSelectionMenuController::ShowItem() {
    DataHolder::instance->currentWeapon = &shown();
    DisplayWeaponInfo(shown());
    SetWeaponModelAndTexture(shown());
}

void WeaponSelectionMenuController::DisplayWeaponInfo(const ShootingWeapon& weapon) {
    // Started through `Animate`, so that moving to another gun stops these before the same label
    // and bars are driven again.
    Animate(CountLabelTo(lblPower, weapon.Power()));
    Animate(SlideStatBar(imgAccuracy, weapon.accuracy));
    Animate(SlideStatBar(imgDamage, weapon.damage));
    Animate(SlideStatBar(imgFireRate, weapon.fireRate));
    Animate(SlideStatBar(imgZooming, weapon.zooming));
}

void WeaponSelectionMenuController::SetWeaponModelAndTexture(const ShootingWeapon& weapon) {
    Animate(RestBrowseButtons());
    weaponMeshEnabler->ShowWeapon(weapon);
    weaponLight->SetActive(!weapon.shouldDisableWeaponsLight);
    // A locked gun is just being viewed, so it does not become the current type here.
    if (!weapon.IsLocked()) WeaponsConstants::SetCurrentWeaponType(ToText(weapon.weaponType));
}

// Keeps both arrows off for half a second after a gun is shown. A pick from the row during that
// time stops this run and starts a new one, so the arrows return half a second after the last
// pick.
Sequence WeaponSelectionMenuController::RestBrowseButtons() {
    for (const Ref<Object>& button : {nextBtn, prevBtn}) button->SetActive(false);
    co_await Seconds(kBrowseRest);
    for (const Ref<Object>& button : {nextBtn, prevBtn}) button->SetActive(true);
}

void WeaponSelectionMenuController::SaveChoice() const {
    WeaponsConstants::SetLastSelectedWeapon(shown().weaponPrefName);
}

void WeaponSelectionMenuController::SetRewardedAdButtonText(bool isLocked) {
    lblRewardButton->text = isLocked ? "TRY THIS GUN" : "GET FREE COINS";
    lblButtonPlayOrGetWeapon->text = isLocked ? "GET" : "PLAY";
    // A locked gun viewed from home gets scale 0, as there is no level on the way to try it in.
    // The other cases ask for 1.
    SetRewardedAdButtonScale(isLocked && caller() == MenuState::UI_Home ? 0 : 1);
}

void WeaponSelectionMenuController::CheckFirstTimeFlowAgain() {
    // A missing advert manager counts as available, and the null test must come first.
    const bool isAvailable = !PluginCallBackManager::instance || PluginCallBackManager::IsRewardedAdsAvailable();
    SetRewardedAdButtonScale(isAvailable ? 1 : 0);
}

void WeaponSelectionMenuController::ShowOfferOnce() {
    DataHolder& hub = *DataHolder::instance;
    const bool isOnTheWayToPlay = caller() != MenuState::UI_Home && caller() != MenuState::Story_Gift;
    // Returning here leaves the flag set, so an opening without an available advert does not use
    // up the offer.
    if (!isOnTheWayToPlay || !hub.shouldShowOfferPopup || !PluginCallBackManager::IsRewardedAdsAvailable()) return;
    hub.shouldShowOfferPopup = false;
    if (hub.showOfferPopupFromWeaponShop) PopupsManager::DisplayPopup(PopupStates::Offer);
    weaponMeshEnabler->DisableWeapon(shown().weaponType);
}

void WeaponSelectionMenuController::btnPlayOrGetOnClick() {
    if (isShownLocked()) return btnGetOnClick();
    StartMission();
}

void WeaponSelectionMenuController::btnGetFreeCoinsOrTryThisGunOnClick() {
    RequestAdvert(isShownLocked() ? AdsRewards::TryThisGun : AdsRewards::Coins1000WeaponMenu);
}

void WeaponSelectionMenuController::Add1000Coins() {
    weaponMeshEnabler->SetLastTargetWeaponActiveState(false);
    AddFreeCoins();
}

void WeaponSelectionMenuController::TryThisGun() {
    DataHolder::instance->shouldShowAdOnLoadingScreen = false;
    // The gun is lent, not unlocked: the trial item is named, then the loan begins.
    shelf().SetTrialItem(shownIndex());
    shelf().StartLoan();
    StartMission();
}

// Serves both coin and advert unlocks, and ends on the screen that presents `currentWeapon`.
void WeaponSelectionMenuController::UnlockWeapon(UnlockState state) {
    UnlockShownItem(state);
    SetMenuToDisplay(MenuState::UI_WeaponUnlocked);
}

void WeaponSelectionMenuController::UnlockAllWeapons() {
    // Earlier adverts in the series just move the progress text on.
    if (CountUnlockAllAdvert()) SetAllWeaponsUnlocked();
}

void WeaponSelectionMenuController::SetAllWeaponsUnlocked() {
    weaponMeshEnabler->SetLastTargetWeaponActiveState(false);
    ShowPopup(PopupStates::UnlockAllWeapons);
}

void WeaponSelectionMenuController::StartMission() {
    // Needed for a gun on trial, which is locked and so was not made current when it was shown.
    WeaponsConstants::SetCurrentWeaponType(ToText(shown().weaponType));
    ApplyWeaponTexture(shown());
    // Checked while `caller` still holds its value, because clearing it first would hide that the
    // player came from a story gift.
    if (LeaveIfCampaignIsOver()) return;
    LevelStart::Start();
    caller() = MenuState::None;
    Close();
}

void WeaponUnlockedPopupMenuController::OnEnable() {
    // `currentWeapon` must be set by now; the showroom does so whenever it shows a gun.
    const ShootingWeapon& weapon = *DataHolder::instance->currentWeapon;
    weaponMeshEnabler->ShowWeapon(weapon);
    lblWeaponName->text = weapon.weaponGameName;
}

}  // namespace zv::VantorUI
