/*
 * Counts watched adverts towards a target, in memory or under a preferences key, and shows the
 * count. A tap places callbacks in the advert manager and then asks for the reward. Success adds
 * one to the count; success, cancelling and a missing advert all end by clearing the callbacks.
 */
#include "services/adverts/rewarded_ad_counter.h"

#include "engine/platform/preferences.h"
#include "engine/ui/text.h"
#include "foundation/data_holder.h"
#include "foundation/modes/mode_manager.h"
#include "foundation/settings/saved_count.h"
#include "services/adverts/plugin_call_back_manager.h"

namespace zv {

void RewardedAdCounter::OnEnable() {
    SetUpWachedAdText();
    if (isCurrentMenuHUD && RunningMode() && !IsRunning(ModeKind::FlagProtection))
        currentMenu = RunningMode()->hudPanel();
}

int RewardedAdCounter::TotalWatchedAds() const {
    return savePrefAsWell ? SavedCount(PefName) : totalWatchedAds_;
}

void RewardedAdCounter::SetTotalWatchedAds(int count) {
    totalWatchedAds_ = count;
    if (savePrefAsWell) Preferences::SetInt(PefName, count);
    SetUpWachedAdText();
    // Tested after the count is stored, since the test reads it back. With maxAds at 5, the fifth
    // advert raises the event, and so does a sixth.
    if (HasWachedAllAds()) onAll_RW_Watched();
}

void RewardedAdCounter::SetUpWachedAdText() {
    if (watchedAdText) watchedAdText->text = fmt::format("{}/{}", TotalWatchedAds(), maxAds);
}

void RewardedAdCounter::Listener_OnWachAnAd() {
    if (!DataHolder::instance || !PluginCallBackManager::instance) return;
    const Handler<> giveUp = HANDLER(self(), RemoveAllListeners);
    // Set before the request, so that they are in place whatever it leads to.
    PluginCallBackManager::SetRewardCallbacks(HANDLER(self(), RW_AdSuccess), giveUp, giveUp);
    DataHolder::RequestReward(RW_State, currentMenu);
}

void RewardedAdCounter::RW_AdSuccess() {
    SetTotalWatchedAds(CountPlus(TotalWatchedAds(), 1));
    RemoveAllListeners();
}

void RewardedAdCounter::RemoveAllListeners() {
    PluginCallBackManager::ClearRewardCallbacks();
}

}  // namespace zv
