/*
 * Runs the interstitial and the rewarded advert through a cycle of loading, waiting out a pause,
 * showing, and loading the next one. YieldScreen goes before each showing, and TakeScreenBack
 * undoes it on Hidden or DisplayFailed, so the two have to stay paired. In each Unit,
 * isBeingLoaded prevents a second load at the same time and closedAt starts the pause. A rewarded
 * advert also notes an earned reward in sawRewarded, which DecideForReward reads after the advert
 * has closed.
 */
#include "engine/platform/outside/advert_network.h"
#include "foundation/settings/ad_constants.h"
#include "services/adverts/ad_controller.h"
#include "services/analytics/zunt_analysis_manager.h"
#include "services/service_settings.h"

// The two adverts that cover the game.

namespace zv {
namespace {

bool HavePassed(int seconds, float since) {
    // The limit itself counts as passed: with 30 seconds and a start at 100, this is true from 130
    // on.
    return Time::realNow() - since >= static_cast<float>(seconds);
}

bool AreInterstitialsOn() {
    return !ServiceSettings::Get().interstitialUnit.empty() && AdConstants::shouldDisplayAds() &&
           *AdConstants::showInterstitialAd;
}

// Leaves out the saved advert switch, so a player who has turned adverts off can still earn
// rewards.
bool AreRewardedAdsOn() {
    return !ServiceSettings::Get().rewardedUnit.empty() && *AdConstants::showRewardedAd;
}

}  // namespace

void AdController::YieldScreen(AdType type) {
    ZuntAnalysisManager::AdAnalysis(type);
    UpdateGame_Sounds_Banners(false);
    // Set before the advert opens, so that AppOpenAdLauncher does not answer the return from it
    // with an app-open advert.
    AdConstants::resumeFromAds = true;
}

void AdController::TakeScreenBack() {
    // Cleared here as well as in AppOpenAdLauncher, because the app may never have left the
    // foreground. A flag left set would make the next real return skip its app-open advert.
    AdConstants::resumeFromAds = false;
    UpdateGame_Sounds_Banners(true);
}

bool AdController::IsInterstitialReadyToLoad() const {
    return isSdkInitialized_ && AreInterstitialsOn() && !interstitial_.isBeingLoaded;
}

bool AdController::IsInterstitialAdAvailable() const {
    return isSdkInitialized_ && AreInterstitialsOn() && Adverts().IsReady(AdvertFormat::Interstitial) &&
           HavePassed(*AdConstants::adDelay, interstitial_.closedAt);
}

void AdController::InitializeInterstitialAds() {
    // Done before the check, so that a load allowed later, when the flags have changed, finds its
    // unit set.
    Adverts().SetUnit(AdvertFormat::Interstitial, {.id = ServiceSettings::Get().interstitialUnit});
    if (!IsInterstitialReadyToLoad()) return;
    Log::Info("-------- Initializing Interstitial ad --------");
    // The pause also runs from the start of the network, so the first interstitial has to wait for
    // adDelay seconds too.
    ResetInterstitialTime();
    LoadInterstitial();
}

void AdController::LoadInterstitial() {
    if (!IsInterstitialReadyToLoad()) return;
    interstitial_.isBeingLoaded = true;
    Adverts().Load(AdvertFormat::Interstitial);
}

void AdController::ShowInterstitial() {
    if (!IsInterstitialAdAvailable()) {
        Log::Info("-------- Interstitial Ad is not ready yet --------");
        // The refused request is not remembered: the advert loaded now waits for a later ShowAd.
        return LoadInterstitial();
    }
    YieldScreen(AdType::INTERSTITIAL);
    Adverts().Show(AdvertFormat::Interstitial);
}

void AdController::OnInterstitialEvent(const AdvertEvent& event) {
    switch (event.kind) {
        case AdvertEventKind::Loaded:
            Log::Info("-------- Interstitial loaded --------");
            // closedAt has to survive the reset. If an advert closed at 100 and the next loaded at
            // 103, a closedAt of 0 would make a 30-second pause look long over.
            interstitial_ = {.closedAt = interstitial_.closedAt};
            break;
        case AdvertEventKind::LoadFailed:
            Log::Info("-------- Interstitial failed to load with error code: {} --------", event.error);
            RetryLater(interstitial_, &AdController::LoadInterstitial);
            break;
        // Gives back sound and banner, but starts no new pause, since the player has seen no
        // advert.
        case AdvertEventKind::DisplayFailed:
            Log::Info("-------- Interstitial failed to display with error code: {} --------", event.error);
            TakeScreenBack();
            LoadInterstitial();
            break;
        case AdvertEventKind::RevenuePaid: AdConstants::IsAdWasShowing = true; break;
        case AdvertEventKind::Hidden:
            Log::Info("-------- Interstitial dismissed --------");
            AdConstants::IsAdWasShowing = true;
            // The pause counts from the closing, so the time spent watching is not part of it.
            ResetInterstitialTime();
            TakeScreenBack();
            LoadInterstitial();
            break;
        default: break;
    }
}

bool AdController::IsRewardedAdReadyToLoad() const {
    return isSdkInitialized_ && AreRewardedAdsOn() && !rewarded_.isBeingLoaded;
}

bool AdController::IsRewardedAdAvailable() const {
    // Rewarded adverts have a delay and a closing time of their own, apart from those of the
    // interstitial.
    return isSdkInitialized_ && AreRewardedAdsOn() && Adverts().IsReady(AdvertFormat::Rewarded) &&
           HavePassed(*AdConstants::AdDelayReward, rewarded_.closedAt);
}

void AdController::InitializeRewardedAds() {
    Adverts().SetUnit(AdvertFormat::Rewarded, {.id = ServiceSettings::Get().rewardedUnit});
    if (!IsRewardedAdReadyToLoad()) return;
    Log::Info("-------- Initializing Rewarded ad --------");
    ResetRewardedTime();
    LoadRewardedAd();
}

void AdController::LoadRewardedAd() {
    if (!IsRewardedAdReadyToLoad()) return;
    rewarded_.isBeingLoaded = true;
    Adverts().Load(AdvertFormat::Rewarded);
}

void AdController::ShowRewardedAd() {
    if (!IsRewardedAdAvailable()) {
        Log::Info("-------- Rewarded Ad is not ready yet --------");
        // Answers the request at once, before the new load, so the requester does not wait for an
        // advert that may not come.
        NoAdAvailable();
        return LoadRewardedAd();
    }
    YieldScreen(AdType::REWARDED);
    Adverts().Show(AdvertFormat::Rewarded);
}

void AdController::OnRewardedEvent(const AdvertEvent& event) {
    switch (event.kind) {
        case AdvertEventKind::Loaded:
            Log::Info("-------- Rewarded ad loaded --------");
            rewarded_ = {.closedAt = rewarded_.closedAt};
            (*rewardedAdLoadMethod)();
            break;
        case AdvertEventKind::LoadFailed:
            Log::Info("-------- Rewarded ad failed to load with error code: {} --------", event.error);
            RetryLater(rewarded_, &AdController::LoadRewardedAd);
            (*rewardedAdLoadFailedMethod)();
            break;
        case AdvertEventKind::DisplayFailed:
            Log::Info("-------- Rewarded ad failed to display with error code: {} --------", event.error);
            TakeScreenBack();
            // The request ends here as one without an advert; the failure hook that follows is an
            // extra report.
            NoAdAvailable();
            (*rewardedAdShowingFailedMethod)();
            LoadRewardedAd();
            break;
        case AdvertEventKind::Displayed:
            Log::Info("-------- Rewarded ad displayed --------");
            AdConstants::IsAdWasShowing = true;
            (*rewardedAdShowingMethod)();
            break;
        case AdvertEventKind::RewardEarned:
            Log::Info("-------- Rewarded ad received reward --------");
            // Only noted here. The reward is given on Hidden, when the game has its screen back.
            AdConstants::sawRewarded = true;
            break;
        case AdvertEventKind::Hidden:
            Log::Info("-------- Rewarded ad dismissed --------");
            ResetRewardedTime();
            // Precedes the decision, so that handlers of the reward hooks run with sound and
            // banner already restored.
            TakeScreenBack();
            DecideForReward();
            LoadRewardedAd();
            break;
        default: break;
    }
}

void AdController::DecideForReward() {
    // Reads and clears the flag in one step, so a reward is paid once and cannot carry over to the
    // next advert if the player skips that one.
    if (!std::exchange(*AdConstants::sawRewarded, false)) {
        Log::Info("-------- Reward Skipped --------");
        return (*cancelRewardedAdMethod)();
    }
    // Keeps an interstitial from following directly on a rewarded advert the player has just
    // watched to its reward.
    if (shouldResetIntersititialTimeOnReward) ResetInterstitialTime();
    Log::Info("-------- Gave Reward --------");
    (*gaveRewardMethod)();
}

void AdController::NoAdAvailable() {
    Log::Info("-------- No Rewarded Ad Available --------");
    (*noRewardedVideoMethod)();
}

}  // namespace zv
