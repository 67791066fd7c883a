#pragma once

#include "engine/core/behaviour.h"

namespace zv::Vantor {

/// On the player: takes out a grenade and throws it, for the HUD's grenade button.
class GreandeThower : public Behaviour<GreandeThower> {
public:
    /// Seconds between taking it out and throwing it.
    float timeDealyInThrowing = 0;
    bool shouldTakeWeaponAfterThrowing = true;

    void throwGrenade();

private:
    void OnDisable() override { grenadeThrowing_ = false; }
    Sequence Throw();

    bool grenadeThrowing_ = false;
};

}  // namespace zv::Vantor
