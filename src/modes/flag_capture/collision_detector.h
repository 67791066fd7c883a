#pragma once

#include "engine/core/behaviour.h"

namespace zv::Activity::FlagCapture {

/// The living fighter that the object is, or is a body part of.
Ref<Object> FighterOf(Object& target);
bool IsPlayer(Object& target);
bool isNpc(Object& target);

/// In the run, a hazard's trigger, or the runner's own sense of bumping into a rival: either costs a checkpoint. In
/// the dragon fight, the turning zone in which the dragon spots the player.
class CollisionDetector : public Behaviour<CollisionDetector> {
public:
    /// The dragon is looking about, and not firing.
    bool isDetecting = true;

    /// A round every four seconds, for as long as the player can be hit.
    void StartFire();
    void SetSnakeToRotation();
    /// Works the `SurfacePainter` beside it, if there is one, after that much real time.
    Sequence SetPaintScriptActiveState(float wait, bool state);

private:
    void OnEnable() override { StartTask(SetPaintScriptActiveState(0, false)); }
    void OnCollisionEnter(const Collision& collision) override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
    Sequence Crash();
    void Watch(bool watching);
};

}  // namespace zv::Activity::FlagCapture
