/*
 * Turns the switches of a menu into a timed series of requests to AdController. Enabling it ties
 * the filler to the rectangle's hooks and starts PlaceAdverts, which hides, shows and then hides
 * once more. Disabling it stops that series, drops the hooks and hides what the closing switches
 * name. The waits use real time, because a menu may have stopped the game's clock.
 */
#include "services/adverts/ads_caller.h"

#include "foundation/data_holder.h"
#include "services/adverts/ad_controller.h"

namespace zv {
namespace {

constexpr float kSettleSeconds = 0.5f;
constexpr float kStepSeconds = 0.2f;

void Show(BannerAdTypes type) {
    if (AdController::instance) AdController::instance->ShowBannerAd(type);
}

void Hide(BannerAdTypes type) {
    if (AdController::instance) AdController::instance->HideBannerAd(type);
}

void Show(AdType type) {
    if (AdController::instance) AdController::instance->ShowAd(type);
}

// The wait is a fixed 0.2 seconds after the request, whether or not the advert has loaded or
// closed by then.
template <class Type>
Sequence ShowAndWait(Type type) {
    Show(type);
    co_await RealSeconds(kStepSeconds);
}

}  // namespace

void AdsCaller::OnEnable() {
    if (!AdController::instance) return;
    AdController::nativeBannerLoadingFailedMethod->Add(*this, &AdsCaller::showFiller);
    AdController::nativeBannerShowMethod->Add(*this, &AdsCaller::hideFiller);
    StartSequence(PlaceAdverts());
}

void AdsCaller::OnDisable() {
    // Comes first, or a menu closed within its first half second would still go on to show
    // adverts.
    StopSequences();
    AdController::nativeBannerLoadingFailedMethod->Remove(self());
    AdController::nativeBannerShowMethod->Remove(self());
    if (shouldHideAdaptiveBannerAds) Hide(BannerAdTypes::ADAPTIVE);
    if (shouldHideBannerAds) hideBannerAd();
    if (shouldHideNativeAds) hideNativeBannerAd();
}

Sequence AdsCaller::PlaceAdverts() {
    co_await RealSeconds(kSettleSeconds);
    HideUnwanted();
    if (shouldShowAdaptiveBannerAds) co_await ShowAndWait(BannerAdTypes::ADAPTIVE);
    // Asks early only when the game stands still; ShowBanners asks for the rectangle in either
    // case.
    if (shouldShowNativeAds && Time::scale() == 0) co_await ShowAndWait(BannerAdTypes::NATIVE);
    co_await ShowInterstitials();
    co_await ShowBanners();

    // Hidden once more, in case an interstitial has brought one back.
    if (hideBanner) {
        hideBannerAd();
        co_await RealSeconds(kStepSeconds);
    }
    if (hideNativeBanner) {
        hideNativeBannerAd();
        co_await RealSeconds(kStepSeconds);
    }
    if (hideAllBanner) hideAll();
}

void AdsCaller::HideUnwanted() {
    if (hideAllBanner) hideAll();
    if (hideNativeBanner) hideNativeBannerAd();
    if (hideBanner) hideBannerAd();
}

Sequence AdsCaller::ShowInterstitials() {
    if (staticAd) co_await ShowAndWait(AdType::STATIC);
    if (intersitialAd) co_await ShowAndWait(AdType::INTERSTITIAL);
    if (sequenceAd) co_await ShowAndWait(AdType::INTERSTITIAL);
}

Sequence AdsCaller::ShowBanners() {
    // The rectangle wins over the banner. The second hiding, 0.2 seconds after the first, catches
    // a banner brought up in between.
    if (shouldShowNativeAds) {
        showNative();
        hideBannerAd();
        co_await RealSeconds(kStepSeconds);
        hideBannerAd();
    }
    if (!shouldShowBannerAds) co_return;
    // Without a DataHolder the banner counts as allowed.
    const bool isBannedInPlay =
        isGameplayBannerAds && DataHolder::instance && !DataHolder::instance->shouldShowBannerAdInGameplay;
    if (isBannedInPlay || shouldShowNativeAds) {
        // Hides instead of just not showing, since an earlier menu may have left its banner on
        // screen.
        hideBannerAd();
    } else {
        co_await ShowAndWait(BannerAdTypes::BANNER);
    }
}

void AdsCaller::showSequenceAds() {
    Show(AdType::INTERSTITIAL);
}

void AdsCaller::showNative() {
    if (shouldShowNativeAds) Show(BannerAdTypes::NATIVE);
}

void AdsCaller::showFiller() {
    if (nativeFiller) nativeFiller->SetActive(true);
}

void AdsCaller::hideFiller() {
    if (nativeFiller) nativeFiller->SetActive(false);
}

// Takes away an adaptive banner too, because AdController treats both types as one banner.
void AdsCaller::hideBannerAd() {
    Hide(BannerAdTypes::BANNER);
}
void AdsCaller::hideNativeBannerAd() {
    Hide(BannerAdTypes::NATIVE);
}

void AdsCaller::hideAll() {
    hideBannerAd();
    hideNativeBannerAd();
}

}  // namespace zv
