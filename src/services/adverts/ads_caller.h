#pragma once

#include "engine/core/behaviour.h"
#include "services/adverts/ad_kinds.h"

namespace zv {

/// On a menu: which adverts to show or hide as it opens and closes. "Native" is the rectangle, which never shares the
/// screen with the banner.
class AdsCaller : public Behaviour<AdsCaller> {
public:
    // On opening.
    bool hideAllBanner = false;
    bool hideNativeBanner = false;
    bool hideBanner = false;
    bool shouldShowAdaptiveBannerAds = false;
    bool shouldShowBannerAds = false;
    /// The banner obeys the remote switch for banners during play.
    bool isGameplayBannerAds = false;
    bool shouldShowNativeAds = false;
    // Each of these asks for an interstitial.
    bool staticAd = false;
    bool intersitialAd = false;
    bool sequenceAd = false;

    // On closing.
    bool shouldHideAdaptiveBannerAds = false;
    bool shouldHideBannerAds = false;
    bool shouldHideNativeAds = false;

    /// Shown in the rectangle's place while that cannot load.
    Ref<Object> nativeFiller;

    /// Asks for an interstitial.
    void showSequenceAds();
    void showNative();
    void showFiller();
    void hideFiller();
    void hideBannerAd();
    void hideNativeBannerAd();
    void hideAll();

private:
    void OnEnable() override;
    void OnDisable() override;

    Sequence PlaceAdverts();
    Sequence ShowInterstitials();
    Sequence ShowBanners();
    void HideUnwanted();
};

}  // namespace zv
