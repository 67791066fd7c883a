#pragma once

#include <string>

#include "engine/core/behaviour.h"
#include "services/adverts/ad_kinds.h"

namespace zv::ui {
class Text;
}

namespace zv {

/// Behind a button that costs several adverts: counts them, and raises an event at the target. It never resets itself.
class RewardedAdCounter : public Behaviour<RewardedAdCounter> {
public:
    int maxAds = 5;
    bool savePrefAsWell = true;
    /// The saved count's key; give each counter its own.
    std::string PefName = "RW_AdsCounterFor";
    /// One of the rewards that are paid through callbacks.
    AdsRewards RW_State = AdsRewards::None;
    /// Where a toast appears; with `isCurrentMenuHUD`, the running mode's HUD.
    Ref<Object> currentMenu;
    bool isCurrentMenuHUD = false;
    Ref<ui::Text> watchedAdText;
    /// Raised at the target and by every advert after it.
    Event<> onAll_RW_Watched;

    int TotalWatchedAds() const;
    void SetTotalWatchedAds(int count);
    bool HasWachedAllAds() const { return TotalWatchedAds() >= maxAds; }
    void ResetCounter() { SetTotalWatchedAds(0); }
    void SetUpWachedAdText();

    void Listener_OnWachAnAd();
    void RW_AdSuccess();
    void RemoveAllListeners();

private:
    void OnEnable() override;

    int totalWatchedAds_ = 0;
};

}  // namespace zv
