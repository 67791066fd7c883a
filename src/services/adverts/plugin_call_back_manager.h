#pragma once

#include <string>

#include "engine/core/behaviour.h"
#include "foundation/util/lazy_template.h"
#include "services/adverts/ad_kinds.h"

namespace zv {

/// Turns the outcome of a rewarded advert into what the player watched it for (see `RewardReceivers`), and tells the
/// player when there is none to watch. It lives for the whole run; its static functions may be called without it.
class PluginCallBackManager : public Behaviour<PluginCallBackManager> {
public:
    static inline Ref<PluginCallBackManager> instance;

    /// What the pending advert pays for.
    AdsRewards CurrentReward = AdsRewards::None;
    /// The menu that asked, over which toasts appear.
    Ref<Object> CurrentMenu;
    /// For the rewards from `TrialWeaponTrialShop` on. The last requester wins.
    Handler<> OnRewardedAdWatchedSuccess;
    Handler<> OnRewardedAdWatchedCanceled;
    Handler<> OnRewardedAdNotAvailable;

    /// Has an `AdLoadingMenuController`.
    LazyTemplate adLoadingMenu;
    /// Has a `Toast`.
    LazyTemplate toast;
    /// The next missing advert opens the loading overlay instead of a toast; the two take turns.
    bool showAdLoadingMenu = true;

    static void SetRewardCallbacks(Handler<> success, Handler<> canceled = {}, Handler<> notAvailable = {});
    static void ClearRewardCallbacks() { SetRewardCallbacks({}); }

    /// Shows a line for a moment over `overrideMenu`, which becomes `CurrentMenu`, or else over `CurrentMenu`.
    static void doToast(std::string statement, Ref<Object> overrideMenu = {});
    void Testtoast();

    /// Menus show their advert buttons by this.
    static bool IsRewardedAdsAvailable();
    static void DisableAds();
    static bool IsAdsDisabled();
    /// Asks the store for a review.
    static void ShowNativeRateUsPopup();

    void GiveReward();
    void CancelReward();
    void NoRewardedVideo();
    void RewardedLoadSuccessfuly() { showAdLoadingMenu = true; }
    void DisplayNativeRateUsPopup();

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void ExplainMissingAdvert();
};

}  // namespace zv
