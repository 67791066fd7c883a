#pragma once

#include "engine/audio/audio.h"
#include "engine/core/behaviour.h"

namespace zv::Pickables {

/// Heals the player who walks into it, once.
class HealthKit : public Behaviour<HealthKit> {
public:
    /// Of the player's full health.
    float percentage = 10;
    Ref<Object> healVFx;
    Sound healSFX;

private:
    void OnTriggerEnter(Collider& other) override;

    bool isTaken_ = false;
};

}  // namespace zv::Pickables
