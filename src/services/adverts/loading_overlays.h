#pragma once

#include "engine/core/behaviour.h"

namespace zv {

/// Stops the game for a few seconds while a rewarded advert loads. It shows none itself: the player asks again.
class AdLoadingMenuController : public Behaviour<AdLoadingMenuController> {
public:
    /// Halved when the device is offline.
    float disableDuration = 5;

private:
    void OnEnable() override;
    void OnDisable() override;
    Sequence DisableAfter(float wait);
};

/// Covers the moment between asking for an advert and its opening. Its template calls `destroyMe`.
class InAppLoadingMenu : public Behaviour<InAppLoadingMenu> {
public:
    void destroyMe() { Destroy(object().root()); }
};

}  // namespace zv
