#pragma once

#include "engine/core/behaviour.h"

namespace zv::Kelvro {
class Mover;
}

namespace zv::Vantor {

/// Watches the `Mover` beside it, and looks again three seconds after a step that covered little ground. What to do
/// about a fighter who is stuck is up to the derived class.
class StuckWatcher : public Component {
protected:
    virtual void Unstick(Kelvro::Mover& mover) = 0;
    void OnEnable() override;
    void OnPhysicsStep() override;

private:
    void check();

    Ref<Kelvro::Mover> mover_;
    Vec3 oldPosition_{0};
    bool ischecking_ = false;
};

/// Sends a stuck enemy to a search zone, or hunting when the level has none.
class WallStopper : public Behaviour<WallStopper, StuckWatcher> {
private:
    void Unstick(Kelvro::Mover& mover) override;
};

}  // namespace zv::Vantor
