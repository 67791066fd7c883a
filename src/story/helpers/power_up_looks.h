#pragma once

#include "engine/core/behaviour.h"
#include "services/analytics/event_kinds.h"

namespace zv::Vantor {

/// On a direct child of a fighter: its own children are how that fighter looks under a power-up.
class PowerUpStateSetter : public Behaviour<PowerUpStateSetter> {
public:
    HelperButtonState powerUpState = HelperButtonState::Speed;

    HelperButtonState PowerUpState() const { return powerUpState; }
    /// Ice is for living rivals, and speed for the player.
    bool SuitsItsFighter() const;
    void EnableChildren() { ShowChildren(true); }
    /// Ice that is taken away breaks.
    void ShowChildren(bool shown);

private:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;
    void DisableChildren() { ShowChildren(false); }

    bool shown_ = false;
};

class IceBreakEffectSetter : public Behaviour<IceBreakEffectSetter> {
public:
    Ref<Object> iceBreakEffect;

    void PlayIceBreakEffect();
};

}  // namespace zv::Vantor
