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

/// Covers the moment between asking for an advert and its opening. Its template calls `destroyMe` after a moment; a
/// rewarded advert that has already closed takes it away at once, so that it never lingers over what the reward starts.
class InAppLoadingMenu : public Behaviour<InAppLoadingMenu> {
public:
    void destroyMe() { Destroy(object().root()); }

private:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace zv
