/*
 * Reads and writes the saved switches for adverts, rating and cross-promotion, and counts the game
 * sessions. Turning adverts off, or rating the app, also hides the banner if there is an advert
 * controller.
 */
#include "foundation/settings/ad_constants.h"

#include "engine/platform/device.h"
#include "foundation/settings/saved_count.h"
#include "foundation/settings/saved_flag.h"
#include "services/adverts/ad_controller.h"

namespace zv::AdConstants {
namespace {

constexpr SavedFlag kAdsOn{"ADS_KEY", true};
constexpr SavedFlag kMayAskForRating{"RATE_KEY", true};
constexpr SavedFlag kMayCrossPromote{"CP_Menu", true};
constexpr std::string_view kLaunchesKey = "GameSession";

void HideBanner() {
    if (AdController::instance) AdController::instance->HideBannerAd(BannerAdTypes::BANNER);
}

}  // namespace

bool isInternetReachable() {
    return Use<SystemInfo>().internetReachable;
}

bool shouldDisplayAds() {
    return kAdsOn.Get();
}

void disableAds() {
    kAdsOn.Set(false);
    HideBanner();
}

void EnableAds() {
    kAdsOn.Set();
}

bool shouldDisplayRateMenu() {
    return kMayAskForRating.Get();
}

void userHasRatedApp() {
    kMayAskForRating.Set(false);
    HideBanner();
}

bool shouldDisplayCPMenu() {
    return kMayCrossPromote.Get();
}

void CountGameSession() {
    AddToSavedCount(kLaunchesKey, 1);
}

bool CanShowFirstAppOpen() {
    // With 2 set, sessions 2, 4 and 6 pass. Zero turns this off and has to be tested first, since
    // it cannot be a divisor. A session count of 0 passes as well, so `CountGameSession` should
    // come before.
    return *firstAppOpenSession != 0 && SavedCount(kLaunchesKey) % *firstAppOpenSession == 0;
}

std::string Colorize(std::string_view text, std::string_view color, bool bold) {
    return fmt::format("<color={}>{}{}{}</color>", color, bold ? "<b>" : "", text, bold ? "</b>" : "");
}

}  // namespace zv::AdConstants
