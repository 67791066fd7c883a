#pragma once

#include "engine/core/behaviour.h"

namespace zv {
class Animator;
}
namespace zv::VantorUI {
class SoundsController;
}

namespace zv::CoinsChest {

/// The prize for the first dragon: a chest leaps out of the ground, lands, opens, and leads to the win menu.
class CoinsChestManager : public Behaviour<CoinsChestManager> {
public:
    /// In the space of the chest's parent.
    Vec3 landingPosition;
    Ref<Object> coinsChestBox;
    Ref<Animator> coinsChestBoxAnimator;
    /// Real time.
    float delayBeforeAnimationStartUp = 0;
    /// Give it the play camera's pose before switching the chest on.
    Ref<Object> onPlayerCamera;
    Ref<VantorUI::SoundsController> soundsController;

    Vec3 startingPosition;
    Vec3 highestPosition;
    Vec3 destinationPosition;
    float lerpTime = 0;
    bool shouldLerp = false;

    void OpenSummary();

private:
    void OnEnable() override;
    void OnUpdate() override;
    Sequence Leap();
    void Open();
};

}  // namespace zv::CoinsChest
