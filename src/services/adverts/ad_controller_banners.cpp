/*
 * Tracks the banner and the rectangle in one Unit each, which requests and network events change
 * in turn. Showing marks the unit as wanted and being loaded, the Loaded event turns wanted into
 * showing, and hiding clears both. A failed load goes through RetryLater, which calls the load
 * again but keeps the wish as it was. The set-up methods run once the network has answered and
 * give it the id and place of each unit.
 */
#include "engine/core/world.h"
#include "engine/platform/outside/advert_network.h"
#include "foundation/settings/ad_constants.h"
#include "services/adverts/ad_controller.h"
#include "services/analytics/zunt_analysis_manager.h"
#include "services/service_settings.h"

// The two adverts that share the screen with the game. A load never shows one: a retry may come long after its menu.

namespace zv {
namespace {

constexpr int kBannerWidth = 320;

void SetVisible(AdvertFormat format, bool isVisible) {
    if (isVisible) {
        Adverts().Show(format);
    } else {
        Adverts().Hide(format);
    }
}

}  // namespace

// Unlike the checks for full-screen adverts, this one ignores a load under way;
// IsBannerAdAvailable adds that test.
bool AdController::IsBannerAdReadyToLoad() const {
    return isSdkInitialized_ && !ServiceSettings::Get().bannerUnit.empty() && AdConstants::shouldDisplayAds() &&
           *AdConstants::showBannerAd;
}

void AdController::InitializeBannerAds() {
    if (!IsBannerAdReadyToLoad()) return;
    Log::Info("-------- Initializing Banner ad --------");
    banner_ = {};
    Adverts().SetUnit(AdvertFormat::Banner, {.id = ServiceSettings::Get().bannerUnit,
                                             .position = bannerPosition,
                                             .width = isSmartBanner ? ScreenSize().x : kBannerWidth,
                                             .isAdaptive = isAdaptiveBanner,
                                             .background = shouldHaveBannerBg ? kBlack : kClear});
    // Without this flag no banner is loaded at start. With it, OnBannerEvent shows the banner when
    // the load arrives.
    if (showBannerOnIntialization) LoadBanner();
}

void AdController::LoadBanner() {
    Log::Info("-------- Loading Banner ad --------");
    banner_.isBeingLoaded = true;
    Adverts().Load(AdvertFormat::Banner);
}

void AdController::ShowBanner() {
    Log::Info("-------- Showing Banner ad --------");
    // Keeps IsBannerAdAvailable false until a Loaded or LoadFailed event clears the mark.
    banner_.isBeingLoaded = true;
    banner_.isWanted = true;
    Adverts().Show(AdvertFormat::Banner);
}

void AdController::HideBanner() {
    Log::Info("-------- Hiding Banner ad --------");
    // Clearing the wish matters as much as hiding: a load that arrives later then does not count
    // as showing.
    banner_.isWanted = false;
    banner_.isShowing = false;
    Adverts().Hide(AdvertFormat::Banner);
}

void AdController::ToggleBannerVisibility(bool show) {
    // A banner that a menu has hidden has isShowing false, so the end of a full-screen advert does
    // not bring it back.
    if (banner_.isShowing) SetVisible(AdvertFormat::Banner, show);
}

void AdController::OnBannerEvent(const AdvertEvent& event) {
    if (event.kind == AdvertEventKind::Loaded) {
        ZuntAnalysisManager::AdAnalysis(BannerAdTypes::BANNER);
        Log::Info("-------- Banner ad loaded --------");
        // Replaces the whole unit, which clears the loading mark and the retry count. The old
        // isWanted is read before the assignment: if it was true both flags end up true, and if
        // the banner was hidden during the load both end up false.
        banner_ = {.isWanted = banner_.isWanted, .isShowing = banner_.isWanted};
        // The flag is cleared before the call, so the automatic showing happens once and later
        // loads do not repeat it.
        if (std::exchange(showBannerOnIntialization, false)) ShowBannerAd(BannerAdTypes::BANNER);
        (*bannerLoadingSuccessfulMethod)();
    } else if (event.kind == AdvertEventKind::LoadFailed) {
        Log::Info("-------- Banner ad failed to load with error code: {} --------", event.error);
        RetryLater(banner_, &AdController::LoadBanner);
        // One failure ends the automatic showing. The retry still loads a banner, but it then
        // waits for a menu to ask.
        showBannerOnIntialization = false;
        (*bannerLoadingFailedMethod)();
    }
}

bool AdController::IsMRecBannerAdReadToLoad() const {
    return isSdkInitialized_ && !ServiceSettings::Get().rectangleUnit.empty() && AdConstants::shouldDisplayAds() &&
           *AdConstants::showNativeBannerAd;
}

// Hands over the unit without loading it; the rectangle waits for ShowMRec.
void AdController::InitializeMRecAds() {
    if (!IsMRecBannerAdReadToLoad()) return;
    Log::Info("-------- Initializing MRec Banner Ad  --------");
    mRec_ = {};
    Adverts().SetUnit(AdvertFormat::Rectangle,
                      {.id = ServiceSettings::Get().rectangleUnit, .position = NativeBannerPos});
}

void AdController::LoadMRec() {
    mRec_.isBeingLoaded = true;
    Adverts().Load(AdvertFormat::Rectangle);
}

void AdController::ShowMRec() {
    Log::Warning("$$Tag: Showing MRec ");
    // Until the Loaded event arrives the rectangle does not count as showing, so
    // ToggleMRecVisibility leaves it alone.
    mRec_.isShowing = false;
    mRec_.isBeingLoaded = true;
    mRec_.isWanted = true;
    Adverts().Show(AdvertFormat::Rectangle);
}

void AdController::HideMRec() {
    mRec_.isWanted = false;
    mRec_.isShowing = false;
    Adverts().Hide(AdvertFormat::Rectangle);
}

void AdController::ToggleMRecVisibility(bool show) {
    if (mRec_.isShowing) SetVisible(AdvertFormat::Rectangle, show);
}

void AdController::OnMRecEvent(const AdvertEvent& event) {
    if (event.kind == AdvertEventKind::Loaded) {
        ZuntAnalysisManager::AdAnalysis(BannerAdTypes::NATIVE);
        Log::Info("-------- MRec ad loaded --------");
        // As with the banner, a rectangle hidden while it was loading stays uncounted.
        mRec_ = {.isWanted = mRec_.isWanted, .isShowing = mRec_.isWanted};
        (*nativeBannerShowMethod)();
    } else if (event.kind == AdvertEventKind::LoadFailed) {
        Log::Info("-------- MRec ad failed to load with error code: {} --------", event.error);
        RetryLater(mRec_, &AdController::LoadMRec);
        (*nativeBannerLoadingFailedMethod)();
    }
}

}  // namespace zv
