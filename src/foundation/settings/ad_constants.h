#pragma once

#include <string>
#include <string_view>

#include "engine/core/global.h"

/// The advert switches of this run, which the device's advert profile sets, and the saved ones.

namespace zv::AdConstants {

inline Global<bool> showBannerAd{true};
inline Global<bool> showAdaptiveBannerAd{true};
inline Global<bool> showNativeBannerAd{true};
inline Global<bool> showStaticAd{true};
inline Global<bool> showInterstitialAd{true};
inline Global<bool> showRewardedAd{true};
inline Global<bool> showRewardedInterstitialAd{true};
inline Global<bool> showMediationAppOpen{true};
inline Global<bool> showSecondNetworkAppOpen{true};
inline Global<bool> showAppOpenAfterAd;
inline Global<int> firstAppOpenSession{2};
/// The seconds between two interstitials, and between two rewarded adverts.
inline Global<int> adDelay{1};
inline Global<int> AdDelayReward{2};

inline Global<bool> isLowEndDevice;
inline Global<bool> limitAds;
inline Global<bool> isSecondNetworkInitialized;
/// The open rewarded advert has earned its reward.
inline Global<bool> sawRewarded;
/// A full-screen advert is open, so a return to the game is not the player's doing.
inline Global<bool> resumeFromAds;
inline Global<bool> IsAdWasShowing;

/// Devices that are spared advert preloading and the advert-loading overlay.
inline bool IsDeviceRestricted() {
    return *limitAds || *isLowEndDevice;
}

bool isInternetReachable();
inline bool GetInternetStatus() {
    return isInternetReachable();
}

/// Banners, rectangles, interstitials and app-open adverts; rewarded adverts ignore it.
bool shouldDisplayAds();
void disableAds();
void EnableAds();

bool shouldDisplayRateMenu();
void userHasRatedApp();
bool shouldDisplayCPMenu();

void CountGameSession();
bool CanShowFirstAppOpen();

/// Rich text for the log viewer.
std::string Colorize(std::string_view text, std::string_view color, bool bold);

}  // namespace zv::AdConstants
