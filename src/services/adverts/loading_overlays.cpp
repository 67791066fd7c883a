#include "services/adverts/loading_overlays.h"

#include "foundation/settings/ad_constants.h"
#include "services/adverts/ad_controller.h"

namespace zv {

void AdLoadingMenuController::OnEnable() {
    AdController::PreloadRewardedAd();
    StartSequence(DisableAfter(disableDuration));
    Time::Stop(*this);
}

void AdLoadingMenuController::OnDisable() {
    Time::Resume(*this);
    Destroy(object());
}

Sequence AdLoadingMenuController::DisableAfter(float wait) {
    co_await RealSeconds(wait / 2);
    if (AdConstants::isInternetReachable()) co_await RealSeconds(wait / 2);
    object().SetActive(false);
}

}  // namespace zv
