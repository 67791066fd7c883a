#pragma once

#include <optional>

#include "foundation/util/generic_singleton.h"

// The advert shown when the game opens and when the player comes back to it.

namespace zv {

struct AdvertEvent;

/// Starts the network that serves app-open adverts, a moment after launch.
class SecondNetworkInitlizationManager : public GenericSingletonClass<SecondNetworkInitlizationManager> {
public:
    static inline Global<Event<>> onInitialized;

private:
    void OnStart() override { StartSequence(InitializeMobileAds()); }
    Sequence InitializeMobileAds();
    void OnNetworkStarted();
};

/// Keeps one app-open advert loaded, trying three units in turn.
class AppOpenAdManager : public GenericSingletonClass<AppOpenAdManager> {
public:
    static inline Global<bool> ConfigOpenApp{true};
    static inline Global<bool> ConfigResumeApp{true};

    /// The next advert to load is shown at once.
    bool showFirstOpen = false;

    /// An advert goes stale after a few hours. A load time ahead of the clock, which has been set back since, counts as
    /// now and is kept as now, so that the advert is not held fresh until the clock catches up.
    bool IsAdAvailable();
    void LoadAOA();
    /// Without an advert it asks for one, for next time.
    void ShowAdIfAvailable();

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnAdvertEvent(const AdvertEvent& event);
    void OnLoaded();
    void OnLoadFailed(const AdvertEvent& event);

    std::optional<Time::WallTime> loadTime_;
    bool isShowingAd_ = false;
    /// Counts from 1.
    int tierIndex_ = 1;
};

/// Decides when the app-open advert is due.
class AppOpenAdLauncher : public GenericSingletonClass<AppOpenAdLauncher> {
public:
    bool showShowOpenAdOnOpen = true;

    void LoadAd() { AppOpenAdManager::Instance()->LoadAOA(); }

private:
    void OnStart() override;
    void OnForegroundChanged(bool isBack);
};

}  // namespace zv
