/*
 * Connects the outcome of a rewarded advert to whoever asked for it. The caller's choice sits in
 * `CurrentReward`, and the hooks of `AdController` then call `GiveReward`, `CancelReward` or
 * `NoRewardedVideo`. Depending on the reward, the answer goes to the handlers left through
 * `SetRewardCallbacks` or to those that `RewardReceivers` finds. It also shows toasts, and the
 * functions that need the shared `instance` do nothing or return false while there is none.
 */
#include "services/adverts/plugin_call_back_manager.h"

#include "foundation/data_holder.h"
#include "foundation/screens/scene_and_menu_manager.h"
#include "foundation/settings/ad_constants.h"
#include "services/adverts/ad_controller.h"
#include "services/adverts/reward_receivers.h"
#include "services/adverts/toast.h"
#include "services/analytics/rurevuroz_evadiziza.h"
#include "services/phone_requests.h"

namespace zv {
namespace {

constexpr char kNoAdvertText[] = "NO VIDEO AD AVAILABLE YET";

bool IsPaidByCallback(AdsRewards reward) {
    // Relies on the order of `AdsRewards`: everything from `TrialWeaponTrialShop` onwards is paid
    // through the callbacks. A new reward has to be placed on the side that fits how it is paid.
    return reward >= AdsRewards::TrialWeaponTrialShop;
}

/// Takes a copy, since a callback may clear its own slot.
void Call(Handler<> callback) {
    callback();
}

}  // namespace

void PluginCallBackManager::OnCreate() {
    KeepAcrossScenes(object());
    instance = this;
}

void PluginCallBackManager::OnEnable() {
    AdController::reviewDialogMethod->Add(*this, &PluginCallBackManager::DisplayNativeRateUsPopup);
    AdController::gaveRewardMethod->Add(*this, &PluginCallBackManager::GiveReward);
    AdController::noRewardedVideoMethod->Add(*this, &PluginCallBackManager::NoRewardedVideo);
    AdController::cancelRewardedAdMethod->Add(*this, &PluginCallBackManager::CancelReward);
    AdController::rewardedAdLoadMethod->Add(*this, &PluginCallBackManager::RewardedLoadSuccessfuly);
}

void PluginCallBackManager::OnDisable() {
    // Has to name the same hooks as `OnEnable`; one left out would still call this object after it
    // is switched off.
    for (auto* hook :
         {&AdController::reviewDialogMethod, &AdController::gaveRewardMethod, &AdController::noRewardedVideoMethod,
          &AdController::cancelRewardedAdMethod, &AdController::rewardedAdLoadMethod}) {
        (*hook)->Remove(self());
    }
}

void PluginCallBackManager::SetRewardCallbacks(Handler<> success, Handler<> canceled, Handler<> notAvailable) {
    if (!instance) return;
    // All three slots change together, so an empty handler clears the one left by an earlier
    // request.
    instance->OnRewardedAdWatchedSuccess = std::move(success);
    instance->OnRewardedAdWatchedCanceled = std::move(canceled);
    instance->OnRewardedAdNotAvailable = std::move(notAvailable);
}

void PluginCallBackManager::GiveReward() {
    Log::Info("Giving the reward {}", ToText(CurrentReward));
    Call(IsPaidByCallback(CurrentReward) ? OnRewardedAdWatchedSuccess
                                         : RewardReceivers::FindPayer(CurrentReward, CurrentMenu));
    // Cleared last, because finding the payer depends on it. A reward chosen while the callback
    // runs is therefore wiped as well.
    CurrentReward = AdsRewards::None;
}

void PluginCallBackManager::CancelReward() {
    Log::Info("The reward {} was cancelled", ToText(CurrentReward));
    const Handler<> undo =
        IsPaidByCallback(CurrentReward) ? OnRewardedAdWatchedCanceled : RewardReceivers::FindCanceller(CurrentReward);
    // The win menu moves on to the next level, which should not open with another advert.
    if (undo && CurrentReward == AdsRewards::RewardMultiplierWinMenu && DataHolder::instance) {
        // Set before `undo` runs, since that is what may start the loading screen.
        DataHolder::instance->shouldShowAdOnLoadingScreen = false;
    }
    undo();
    CurrentReward = AdsRewards::None;
}

void PluginCallBackManager::NoRewardedVideo() {
    // Runs on every failure, including one that goes on to wait. `CurrentReward` is kept, unlike
    // in the other two outcomes.
    if (IsPaidByCallback(CurrentReward)) Call(OnRewardedAdNotAvailable);
    const bool isWorthWaiting =
        showAdLoadingMenu && AdConstants::isInternetReachable() && !AdConstants::IsDeviceRestricted();
    // Makes waiting and explaining take turns. Online and unrestricted, a first failure with the
    // flag set shows the loading menu and clears it; the next one explains and sets it again.
    // Offline, the explanation comes at once.
    showAdLoadingMenu = !isWorthWaiting;
    if (isWorthWaiting) {
        Instantiate(adLoadingMenu.Get());
    } else {
        ExplainMissingAdvert();
    }
}

void PluginCallBackManager::ExplainMissingAdvert() {
    const bool isOnline = AdConstants::isInternetReachable();
    // The failure is reported only if there is still no advert at this point, whereas the toast
    // appears either way. A win menu reward without a connection is sent as
    // "RewardMultiplierWinMenu_NO_INTERNET".
    if (!IsRewardedAdsAvailable()) {
        RurevurozEvadiziza::SendRewardAdFailedAnalytics(
            fmt::format("{}{}", ToText(CurrentReward), isOnline ? "_NO_REWARD" : "_NO_INTERNET"));
    }
    doToast(isOnline ? kNoAdvertText : "INTERNET NOT AVAILABLE.");
}

void PluginCallBackManager::doToast(std::string statement, Ref<Object> overrideMenu) {
    if (!instance) return;
    // The menu given here stays the current one afterwards, and `GiveReward` also looks for its
    // payer with it.
    if (overrideMenu) instance->CurrentMenu = overrideMenu;
    if (!instance->CurrentMenu) return;
    const bool isBesideRectangle = AdController::instance && AdController::instance->isMRECBannerAdShowing();
    Toast::Show(instance->toast.Get(), *instance->CurrentMenu, std::move(statement), isBesideRectangle);
}

void PluginCallBackManager::Testtoast() {
    const auto menus = VantorUI::SceneAndMenuManager::instance;
    if (menus && !menus->menusClones.empty()) doToast(kNoAdvertText, menus->menusClones.back().menu);
}

bool PluginCallBackManager::IsRewardedAdsAvailable() {
    return AdController::instance && AdController::instance->IsRewardedAdAvailable() &&
           AdConstants::GetInternetStatus();
}

void PluginCallBackManager::DisableAds() {
    if (instance) AdConstants::disableAds();
}

bool PluginCallBackManager::IsAdsDisabled() {
    // Without an instance the answer is false, so adverts count as not disabled.
    return instance && !AdConstants::shouldDisplayAds();
}

void PluginCallBackManager::ShowNativeRateUsPopup() {
    if (AdController::instance) AdController::instance->iapInstance->showRateMenu();
}

void PluginCallBackManager::DisplayNativeRateUsPopup() {
    RateDialog::Open();
}

}  // namespace zv
