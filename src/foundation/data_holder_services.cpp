/*
 * Carries remote values into the hub's tunables and advert requests out to the advert controller.
 * For the values, the type of each tunable's field selects the `Copy` overload that reads it. For
 * an advert, the reward and menu go to the dispatcher before the controller is asked, and
 * `enableAd_` then turns further requests away for a second.
 */
#include "engine/core/json.h"
#include "engine/core/scenes.h"
#include "foundation/data_holder.h"
#include "foundation/settings/game_constants.h"
#include "services/adverts/ad_controller.h"
#include "services/adverts/plugin_call_back_manager.h"
#include "services/analytics/rurevuroz_evadiziza.h"
#include "services/remote/remote_data_fetcher.h"

// The hub's two bridges to the services: adverts and remote values.

namespace zv {
namespace {

constexpr float kAdGateSeconds = 1;

void Copy(const RemoteDataFetcher& from, std::string_view key, int& to) {
    to = from.getIntRemoteConfigValue(key);
}
void Copy(const RemoteDataFetcher& from, std::string_view key, bool& to) {
    to = from.getBoolRemoteConfigValue(key);
}
void Copy(const RemoteDataFetcher& from, std::string_view key, std::string& to) {
    to = from.getStringRemoteConfigValue(key);
}

void Copy(const RemoteDataFetcher& from, std::string_view key, std::vector<EpisodeDifficultyData>& to) {
    to = JsonUtilityOverride::FromJson(from.getJasonRemoteConfigValue(key));
}

}  // namespace

void DataHolder::updateLocalVariables() {
    const Ref<RemoteDataFetcher> fetcher = RemoteDataFetcher::instance;
    if (!fetcher) return;
    // An error ends the whole pass: fields copied before it keep their new values, later ones
    // their old, and `shouldShowOpenAds` is not worked out again.
    try {
        for (const RemoteTunable& tunable : RemoteTunables()) {
            std::visit([&](auto field) { Copy(*fetcher, tunable.key, this->*field); }, tunable.field);
        }
        // Follows the loop so that a freshly fetched threshold counts at once. With a threshold of
        // 3, the fourth launch is the first to qualify.
        shouldShowOpenAds = GameConstants::GetUserNoOfTimesGamePlayed() > appOpenADConvertSessionNo;
    } catch (const DataError& error) {
        Log::Warning("{}", error.what());
    }
}

void DataHolder::ShowAd(AdType adType, bool /*waitRealtime*/, bool sendAdClickAnalytics,
                        Ref<Object> overrideMenuForToast, AdsRewards rewardedAdFor) {
    Log::Warning("enableAd {}", enableAd_);
    // A refused request returns before the dispatcher is touched, so it cannot replace the reward
    // or menu of the advert already asked for.
    if (!enableAd_ || !AdController::instance) return;

    if (const Ref<PluginCallBackManager> dispatcher = PluginCallBackManager::instance) {
        if (rewardedAdFor != AdsRewards::None) dispatcher->CurrentReward = rewardedAdFor;
        if (overrideMenuForToast) dispatcher->CurrentMenu = overrideMenuForToast;
        // Tests the dispatcher's reward, not the argument, so a click that passes `None` is
        // reported under the reward already held.
        if (sendAdClickAnalytics && dispatcher->CurrentReward != AdsRewards::None) {
            RurevurozEvadiziza::SendRewardAdClickedAnalytics(ToText(dispatcher->CurrentReward));
        }
    }
    if (const Ref<Object> overlay = LoadTemplate("InAppLoadingMenu")) Instantiate(overlay);
    AdController::instance->ShowAd(adType);

    enableAd_ = false;
    DelayedFunctionCall(kAdGateSeconds, [this] { enableAd_ = true; });
}

void DataHolder::RequestReward(AdsRewards reward, Ref<Object> menu) {
    if (instance) instance->ShowAd(AdType::REWARDED, true, true, menu, reward);
}

}  // namespace zv
