#pragma once

#include <map>
#include <string>

#include "engine/core/behaviour.h"
#include "services/adverts/ad_kinds.h"

namespace zv {

struct AdvertEvent;
class InappReviewManager;
class Json;

/// The one component that talks to the advert network: it loads, shows and retries the banner, the rectangle (MREC),
/// the interstitial and the rewarded advert, and reports through its hooks. It lives for the whole run.
class AdController : public Behaviour<AdController> {
public:
    static inline Ref<AdController> instance;

    static inline Global<Event<>> sdkInitializationAddition;
    static inline Global<Event<>> bannerLoadingSuccessfulMethod;
    static inline Global<Event<>> bannerLoadingFailedMethod;
    static inline Global<Event<>> nativeBannerShowMethod;
    static inline Global<Event<>> nativeBannerLoadingFailedMethod;
    static inline Global<Event<>> rewardedAdLoadMethod;
    static inline Global<Event<>> rewardedAdLoadFailedMethod;
    static inline Global<Event<>> rewardedAdShowingMethod;
    static inline Global<Event<>> rewardedAdShowingFailedMethod;
    // Every request for a rewarded advert ends in exactly one of these three.
    static inline Global<Event<>> gaveRewardMethod;
    static inline Global<Event<>> cancelRewardedAdMethod;
    static inline Global<Event<>> noRewardedVideoMethod;
    static inline Global<Event<>> reviewDialogMethod;
    /// False while a full-screen advert is open.
    static inline Global<Event<bool>> updateGameSoundMethod;
    static inline Global<Event<const std::map<std::string, Json, std::less<>>&>> onRemoteConfigSuccess;

    /// The banner is as wide as the screen.
    bool isSmartBanner = false;
    bool isAdaptiveBanner = false;
    bool showBannerOnIntialization = false;
    bool shouldHaveBannerBg = false;
    /// Points of the screen, from (0, 0) at the bottom left to (1, 1).
    Vec2 bannerPosition{0.5f, 0};
    Vec2 NativeBannerPos{0, 0};
    bool shouldResetIntersititialTimeOnReward = false;
    bool dontDestroyOnLoad = true;
    Ref<InappReviewManager> iapInstance;

    /// `instance`, with an error logged when there is none.
    static Ref<AdController> Instance();
    /// Asks for a rewarded advert if the device is online and none is ready.
    static void PreloadRewardedAd();

    /// Applies the device's advert profile and starts the network. Until that has answered, requests do nothing.
    void StartAdController();

    // All but rewarded adverts obey the saved advert switch.
    void ShowBannerAd(BannerAdTypes type);
    void HideBannerAd(BannerAdTypes type);
    void DestroyBannerAd(BannerAdTypes type) { HideBannerAd(type); }
    void LoadAd(AdType type);
    void ShowAd(AdType type);

    bool IsBannerAdReadyToLoad() const;
    bool IsBannerAdAvailable() const { return IsBannerAdReadyToLoad() && !banner_.isBeingLoaded; }
    bool IsMRecBannerAdReadToLoad() const;
    bool IsMRecBannerAdAvailable() const { return IsMRecBannerAdReadToLoad() && !mRec_.isBeingLoaded; }
    bool IsInterstitialReadyToLoad() const;
    bool IsInterstitialAdAvailable() const;
    bool IsRewardedAdReadyToLoad() const;
    bool IsRewardedAdAvailable() const;
    bool isBannerAdShowing() const { return banner_.isShowing; }
    bool isMRECBannerAdShowing() const { return mRec_.isShowing; }

    /// Hides or brings back an advert that counts as showing, and leaves it counting so.
    void ToggleBannerVisibility(bool show);
    void ToggleMRecVisibility(bool show);
    void UpdateGame_Sounds_Banners(bool status);
    void UpdateGameSound(bool status);
    /// Starts the pause between two adverts of that kind afresh.
    void ResetInterstitialTime() { interstitial_.closedAt = Time::realNow(); }
    void ResetRewardedTime() { rewarded_.closedAt = Time::realNow(); }

    void PromptRateMenu(bool ratePopUp);
    void OnRemoteCompleteFetching(const std::map<std::string, Json, std::less<>>& values);

private:
    struct Unit {
        bool isBeingLoaded = false;
        int retryAttempt = 0;
        /// For the banner and the rectangle: asked for and not hidden since, and that with something to show.
        bool isWanted = false;
        bool isShowing = false;
        /// In real time, which setting the device's clock cannot turn back.
        float closedAt = 0;
    };

    void OnCreate() override;
    void OnSdkInitialized();
    void OnAdvertEvent(const AdvertEvent& event);
    void RetryLater(Unit& unit, void (AdController::*load)());
    void TrackAdRevenue(const AdvertEvent& impression) const;

    void InitializeBannerAds();
    void LoadBanner();
    void ShowBanner();
    void HideBanner();
    void OnBannerEvent(const AdvertEvent& event);

    void InitializeMRecAds();
    void LoadMRec();
    void ShowMRec();
    void HideMRec();
    void OnMRecEvent(const AdvertEvent& event);

    void InitializeInterstitialAds();
    void LoadInterstitial();
    void ShowInterstitial();
    void OnInterstitialEvent(const AdvertEvent& event);

    void InitializeRewardedAds();
    void LoadRewardedAd();
    void ShowRewardedAd();
    void OnRewardedEvent(const AdvertEvent& event);
    void DecideForReward();
    void NoAdAvailable();

    void YieldScreen(AdType type);
    void TakeScreenBack();

    bool isSdkInitialized_ = false;
    Unit banner_;
    Unit mRec_;
    Unit interstitial_;
    Unit rewarded_;
};

}  // namespace zv
