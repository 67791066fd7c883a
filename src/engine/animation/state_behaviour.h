#pragma once

namespace zv {

class Animator;

/// Where a state of an animator has got to.
struct StateInfo {
    /// Tells the states of a controller apart; never 0.
    int id = 0;
    /// Normalized: 0 on entering, 1 at the end of the clip, and counting on from there.
    float time = 0;
    /// `time` at the update before. On entering and leaving it equals `time`.
    float previousTime = 0;

    /// True for exactly one update of each visit that gets past `moment`.
    bool Crossed(float moment) const { return previousTime < moment && time >= moment; }
};

/// Logic attached to a state. One instance serves every animator that shares the controller, so it keeps nothing.
///
/// When a transition starts, the old state's `OnExit` runs and then the new state's `OnEnter`; a state that is only
/// fading out hears no more. `OnExit` runs on every way out, a restart or a change of controller included. The
/// callbacks may set parameters, swap the controller or switch the object off.
class StateBehaviour {
public:
    virtual ~StateBehaviour() = default;

    virtual void OnEnter(Animator&, const StateInfo&) const {}
    virtual void OnUpdate(Animator&, const StateInfo&) const {}
    virtual void OnExit(Animator&, const StateInfo&) const {}
};

}  // namespace zv
