/*
 * Forwards requests and network events to the code of each advert format. OnCreate claims the
 * instance and sets consent, StartAdController starts the network, and the network's answer
 * reaches OnSdkInitialized, which sets up the four units. From then on ShowAd, ShowBannerAd and
 * their like choose a format from the type asked for, while OnAdvertEvent chooses one from the
 * event. Both sides meet in the Unit of that format, which RetryLater also resets after a failed
 * load.
 */
#include "services/adverts/ad_controller.h"

#include "engine/platform/outside/advert_network.h"
#include "engine/platform/outside/consent_form.h"
#include "foundation/settings/ad_constants.h"
#include "services/adverts/device_settings_manager.h"
#include "services/analytics/zunt_analysis_manager.h"
#include "services/phone_requests.h"
#include "services/service_settings.h"

namespace zv {
namespace {

// Caps the wait in RetryLater at 1 << 6, which is 64 seconds.
constexpr int kLongestRetryExponent = 6;

bool IsRewarded(AdType type) {
    return type == AdType::REWARDED || type == AdType::REWARDED_INTERSTITIAL;
}
bool IsInterstitial(AdType type) {
    return type == AdType::STATIC || type == AdType::INTERSTITIAL;
}
bool IsBanner(BannerAdTypes type) {
    return type == BannerAdTypes::BANNER || type == BannerAdTypes::ADAPTIVE;
}

}  // namespace

// Logs a missing instance but still returns the null reference, so the caller has to test it.
Ref<AdController> AdController::Instance() {
    if (!instance)
        Log::Error("AdController instance is null. Make sure the instance is initialized before accessing it.");
    return instance;
}

void AdController::OnCreate() {
    // A second copy leaves before it can replace the instance, set consent again or count another
    // game session.
    if (instance) return Destroy(object());
    instance = this;
    if (dontDestroyOnLoad) KeepAcrossScenes(object());
    // What the player answered, also when the game was started past the consent form.
    Adverts().SetHasUserConsent(Use<ConsentForm>().status() == ConsentStatus::Accepted);
    Adverts().SetDoNotSell(false);
    AdConstants::CountGameSession();
}

void AdController::StartAdController() {
    iapInstance = object().GetOrAdd<InappReviewManager>();
    if (const Ref<DeviceSettingsManager> device = object().Get<DeviceSettingsManager>()) device->ApplyDeviceSettings();
    Adverts().Start(ServiceSettings::Get().advertKey, HANDLER(self(), OnSdkInitialized));
}

void AdController::OnSdkInitialized() {
    // Lets the set-up run once: a repeated answer would subscribe to the events again and wipe the
    // units.
    if (std::exchange(isSdkInitialized_, true)) return;
    Log::Info("-------- Advert network initialized --------");
    // Comes before the units are set up, because some of them load at once and hear of the result
    // only through these events.
    Adverts().events.Add(*this, &AdController::OnAdvertEvent);
    InitializeBannerAds();
    InitializeMRecAds();
    InitializeInterstitialAds();
    InitializeRewardedAds();
    (*sdkInitializationAddition)();
}

void AdController::OnAdvertEvent(const AdvertEvent& event) {
    switch (event.format) {
        case AdvertFormat::Banner: OnBannerEvent(event); break;
        case AdvertFormat::Rectangle: OnMRecEvent(event); break;
        case AdvertFormat::Interstitial: OnInterstitialEvent(event); break;
        case AdvertFormat::Rewarded: OnRewardedEvent(event); break;
        // Returns instead of breaking, so clicks and revenue of app-open adverts are not handled
        // below.
        case AdvertFormat::AppOpen: return;
    }
    if (event.kind == AdvertEventKind::Clicked) Log::Info("-------- {} ad clicked --------", ToText(event.format));
    if (event.kind == AdvertEventKind::RevenuePaid) TrackAdRevenue(event);
}

void AdController::RetryLater(Unit& unit, void (AdController::*load)()) {
    // Has to be cleared before the retry, since the full-screen loads return early while it is
    // set. isWanted is kept, so a banner still asked for counts as showing once a retry succeeds.
    unit.isBeingLoaded = false;
    unit.isShowing = false;
    ++unit.retryAttempt;
    // The wait doubles: the first failure gives 2 seconds, the second 4, the sixth and all later
    // ones 64. A Loaded event rebuilds the unit, which puts the count back to 0.
    CallAfter(static_cast<float>(1 << std::min(unit.retryAttempt, kLongestRetryExponent)), load);
}

void AdController::TrackAdRevenue(const AdvertEvent& impression) const {
    if (ZuntAnalysisManager::instance) ZuntAnalysisManager::instance->PaidAdAnalytics(impression);
}

void AdController::ShowBannerAd(BannerAdTypes type) {
    if (!AdConstants::shouldDisplayAds()) return;
    if (IsBanner(type)) ShowBanner();
    if (type == BannerAdTypes::NATIVE) ShowMRec();
}

// Does not ask for the advert switch, so an advert on screen can still be taken away after adverts
// were turned off.
void AdController::HideBannerAd(BannerAdTypes type) {
    if (IsBanner(type)) HideBanner();
    if (type == BannerAdTypes::NATIVE) HideMRec();
}

void AdController::LoadAd(AdType type) {
    if (IsRewarded(type)) LoadRewardedAd();
    if (IsInterstitial(type)) LoadInterstitial();
}

void AdController::ShowAd(AdType type) {
    if (IsRewarded(type)) ShowRewardedAd();
    // The switch is tested for interstitials alone. A type in neither group, such as OPEN_AD, does
    // nothing here.
    if (IsInterstitial(type) && AdConstants::shouldDisplayAds()) ShowInterstitial();
}

void AdController::PreloadRewardedAd() {
    if (instance && AdConstants::isInternetReachable() && !instance->IsRewardedAdAvailable())
        instance->LoadRewardedAd();
}

void AdController::UpdateGame_Sounds_Banners(bool status) {
    ToggleBannerVisibility(status);
    UpdateGameSound(status);
}

void AdController::UpdateGameSound(bool status) {
    Log::Info("-------- Game Sound => {} --------", status ? "ON" : "OFF");
    (*updateGameSoundMethod)(status);
}

void AdController::PromptRateMenu(bool ratePopUp) {
    if (!AdConstants::shouldDisplayRateMenu()) return;
    // The rectangle goes first, so that it does not share the screen with the dialog.
    HideMRec();
    // Without the dispatcher the dialog is opened here: stopping play with nothing on screen to close would freeze
    // the game for good.
    if (!reviewDialogMethod->handlers().empty()) {
        (*reviewDialogMethod)();
    } else if (ratePopUp) {
        RateDialog::Open();
    }
}

void AdController::OnRemoteCompleteFetching(const RemoteValues& values) {
    (*onRemoteConfigSuccess)(values);
}

}  // namespace zv
