#pragma once

#include "engine/core/ref.h"

namespace zv::Kelvro {

/// The level's HUD as the fighters see it. The HUD sets `current` when it is created.
class FighterHud {
public:
    static inline Ref<FighterHud> current;

    // Fractions run from 0 to 1.
    virtual void ShowPlayerHealth(float fraction) = 0;
    virtual void ShowDragonHealth(float fraction) = 0;
    /// The splat over the screen when the player is hit.
    virtual void doStain() = 0;
    /// Offers the health kit, or withdraws it.
    virtual void setupHealthPowerUp(bool offered) = 0;
    virtual void SetPalletsFillPercentage(float fraction) = 0;
    virtual void UpdateTotalPalletsText() = 0;
    virtual void doReloadSplash() = 0;
};

}  // namespace zv::Kelvro
