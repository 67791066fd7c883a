/*
 * Two overlays around rewarded adverts. One stops the game and counts down in real time while an
 * advert loads; the other goes away as soon as any of the three rewarded outcomes is announced.
 */
#include "services/adverts/loading_overlays.h"

#include "foundation/settings/ad_constants.h"
#include "services/adverts/ad_controller.h"

namespace zv {
namespace {

/// The ends of a rewarded advert: watched, closed early, or none to show.
constexpr decltype(&AdController::gaveRewardMethod) kRewardedOutcomes[] = {
    &AdController::gaveRewardMethod, &AdController::cancelRewardedAdMethod, &AdController::noRewardedVideoMethod};

}  // namespace

void AdLoadingMenuController::OnEnable() {
    AdController::PreloadRewardedAd();
    StartSequence(DisableAfter(disableDuration));
    Time::Stop(*this);
}

void AdLoadingMenuController::OnDisable() {
    // Stands here so that the game resumes however the overlay was switched off, by its own
    // sequence or from outside.
    Time::Resume(*this);
    Destroy(object());
}

Sequence AdLoadingMenuController::DisableAfter(float wait) {
    co_await RealSeconds(wait / 2);
    // The connection is looked at halfway: with 5 seconds, an offline device waits 2.5.
    if (AdConstants::isInternetReachable()) co_await RealSeconds(wait / 2);
    object().SetActive(false);
}

void InAppLoadingMenu::OnEnable() {
    for (auto* outcome : kRewardedOutcomes) (*outcome)->Add(*this, &InAppLoadingMenu::destroyMe);
}

void InAppLoadingMenu::OnDisable() {
    for (auto* outcome : kRewardedOutcomes) (*outcome)->Remove(self());
}

}  // namespace zv
