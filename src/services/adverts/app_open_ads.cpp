/*
 * Starts the network after a short delay, then loads app-open adverts and shows them at launch or
 * when the player comes back. The network's answer raises onInitialized, which calls the
 * launcher's LoadAd. The manager tries its units tier by tier until one loads, and keeps the load
 * time to tell whether the advert is still fresh. The launcher passes over a return from a
 * full-screen advert, which resumeFromAds marks.
 */
#include "services/adverts/app_open_ads.h"

#include "engine/core/world.h"
#include "engine/platform/outside/advert_network.h"
#include "foundation/settings/ad_constants.h"
#include "services/analytics/zunt_analysis_manager.h"
#include "services/service_settings.h"

namespace zv {
namespace {

constexpr float kStartDelay = 1;
constexpr float kPausedStartDelay = 2;
constexpr std::chrono::hours kShelfLife{4};

}  // namespace

Sequence SecondNetworkInitlizationManager::InitializeMobileAds() {
    if (Time::scale() == 0) {
        // At time scale 0 a wait in game time would not end, so a paused game waits in real time.
        co_await RealSeconds(kPausedStartDelay);
    } else {
        co_await Seconds(kStartDelay);
    }
    Adverts().Start(ServiceSettings::Get().advertKey, HANDLER(self(), OnNetworkStarted));
}

void SecondNetworkInitlizationManager::OnNetworkStarted() {
    // Set before the hook is raised, so its handlers already find the network marked as ready.
    AdConstants::isSecondNetworkInitialized = true;
    (*onInitialized)();
}

void AppOpenAdManager::OnEnable() {
    Adverts().events.Add(*this, &AppOpenAdManager::OnAdvertEvent);
}
void AppOpenAdManager::OnDisable() {
    Adverts().events.Remove(self());
}

bool AppOpenAdManager::IsAdAvailable() {
    if (!loadTime_) return false;
    // Guards against a clock that was set back. An advert loaded at 10:00 with the clock now at
    // 07:00 gets 07:00 as its load time and expires at 11:00, not at 14:00.
    loadTime_ = std::min(*loadTime_, Time::wallClock());
    return Time::wallClock() - *loadTime_ < kShelfLife;
}

void AppOpenAdManager::LoadAOA() {
    // Tiers count from 1, so tier 1 is the unit at index 0.
    Adverts().SetUnit(AdvertFormat::AppOpen, {.id = ServiceSettings::Get().appOpenUnits[tierIndex_ - 1]});
    Adverts().Load(AdvertFormat::AppOpen);
}

void AppOpenAdManager::ShowAdIfAvailable() {
    if (!AdConstants::shouldDisplayAds()) return;
    Log::Info("App-open advert available: {}", IsAdAvailable());
    // This request shows nothing; the advert it loads is kept for a later one, unless
    // showFirstOpen is still set.
    if (!IsAdAvailable()) return LoadAOA();
    if (isShowingAd_ || !ZuntAnalysisManager::instance) return;
    ZuntAnalysisManager::AdAnalysis(AdType::OPEN_AD);
    Adverts().Show(AdvertFormat::AppOpen);
}

void AppOpenAdManager::OnAdvertEvent(const AdvertEvent& event) {
    // The event source is shared with AdController, so events of other formats arrive here too.
    if (event.format != AdvertFormat::AppOpen) return;
    switch (event.kind) {
        case AdvertEventKind::Loaded: return OnLoaded();
        case AdvertEventKind::LoadFailed: return OnLoadFailed(event);
        case AdvertEventKind::Displayed: isShowingAd_ = true; return;
        case AdvertEventKind::RevenuePaid:
            return Log::Info("Received paid event. (currency: {}, value: {}", "USD", event.revenue);
        case AdvertEventKind::DisplayFailed:
            Log::Info("Failed to present the ad (reason: {})", event.error);
            [[fallthrough]];
        case AdvertEventKind::Hidden:
            // Whether shown or failed, the advert is used up. Clearing the time first keeps
            // IsAdAvailable false until the next load succeeds.
            loadTime_.reset();
            isShowingAd_ = false;
            return LoadAOA();
        default: return;
    }
}

void AppOpenAdManager::OnLoaded() {
    tierIndex_ = 1;
    loadTime_ = Time::wallClock();
    // The order of the tests matters: with ConfigOpenApp off, showFirstOpen is not used up.
    // Otherwise it allows one automatic showing.
    if (*ConfigOpenApp && std::exchange(showFirstOpen, false)) ShowAdIfAvailable();
}

void AppOpenAdManager::OnLoadFailed(const AdvertEvent& event) {
    Log::Info("Failed to load AOA tier {} - id: {}. Reason: {}", tierIndex_, event.unit, event.error);
    const bool wasLastTier = tierIndex_ == std::ssize(ServiceSettings::Get().appOpenUnits);
    // With three units, failures lead from tier 1 to 2 to 3; a failure of the third goes back to 1
    // and stops until something asks for a load again.
    tierIndex_ = wasLastTier ? 1 : tierIndex_ + 1;
    if (!wasLastTier) LoadAOA();
}

void AppOpenAdLauncher::OnStart() {
    AppOpenAdManager::Instance()->showFirstOpen = showShowOpenAdOnOpen;
    Log::Warning("$$Tag: AppOpenAdManager.Instance.showFirstOpen {}", showShowOpenAdOnOpen);
    SecondNetworkInitlizationManager::onInitialized->Add(*this, &AppOpenAdLauncher::LoadAd);
    World::current().foregroundChanged.Add(*this, &AppOpenAdLauncher::OnForegroundChanged);
}

void AppOpenAdLauncher::OnForegroundChanged(bool isBack) {
    if (!isBack) return;
    // Read and cleared before ConfigResumeApp is tested, so the mark never outlasts the return it
    // belongs to.
    const bool wasAwayForAdvert = std::exchange(*AdConstants::resumeFromAds, false);
    if (*AppOpenAdManager::ConfigResumeApp && !wasAwayForAdvert) AppOpenAdManager::Instance()->ShowAdIfAvailable();
}

}  // namespace zv
