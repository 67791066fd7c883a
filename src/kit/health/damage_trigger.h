#pragma once

#include "engine/audio/audio.h"
#include "engine/core/behaviour.h"

namespace zv::Kelvro {

enum class DamageType { Relative, Constant };

/// A trigger volume that hurts whoever walks into it.
class DamageTrigger : public Behaviour<DamageTrigger> {
public:
    /// A share of the victim's full health, or points of it.
    float Damage = 1;
    DamageType Type = DamageType::Relative;
    bool OnlyOnce = false;
    zv::Sound Sound;

private:
    void OnTriggerEnter(Collider& other) override;

    bool hasActed_ = false;
};

}  // namespace zv::Kelvro
