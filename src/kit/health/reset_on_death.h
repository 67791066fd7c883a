#pragma once

#include "engine/core/behaviour.h"
#include "kit/motor/motor_listeners.h"

namespace zv::Kelvro {

/// Puts its character back where it started, in full health, some time after each death: a practice target.
class ResetOnDeath : public Behaviour<ResetOnDeath>, public ICharacterHealthListener {
public:
    float Delay = 3;

    void OnDead() override { pending_ = CallAfter(Delay, &ResetOnDeath::Reset); }
    void OnResurrect() override { Stop(pending_); }

private:
    void OnStart() override;
    void Reset();

    Vec3 startPosition_{0};
    Quat startRotation_;
    SequenceId pending_{};
};

}  // namespace zv::Kelvro
