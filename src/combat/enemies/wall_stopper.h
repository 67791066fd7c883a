#pragma once

#include "engine/core/behaviour.h"

namespace zv::Kelvro {
class Mover;
}

namespace zv::Vantor {

/// Watches the `Mover` beside it. After a step that covered little ground it notes where the fighter stood, and looks
/// again three seconds later: a fighter who is still there is stuck. What to do about it is up to the derived class.
class StuckWatcher : public Component {
protected:
    virtual void Unstick(Kelvro::Mover& mover) = 0;
    void OnEnable() override;
    void OnPhysicsStep() override;

private:
    void check();

    Ref<Kelvro::Mover> mover_;
    Vec3 oldPosition_{0};
    /// Where it stood when the pending check was started.
    Vec3 suspectedAt_{0};
    bool ischecking_ = false;
};

/// Sends a stuck enemy to a search zone, or hunting when the level has none.
class WallStopper : public Behaviour<WallStopper, StuckWatcher> {
private:
    void Unstick(Kelvro::Mover& mover) override;
};

}  // namespace zv::Vantor
