#pragma once

#include <vector>

#include "engine/core/behaviour.h"

// The small things along the track that answer the runner's passing.
namespace zv::Activity::FlagCapture {

/// A checkpoint: its position is where the runner comes back.
class SpawnPointManager : public Behaviour<SpawnPointManager> {
public:
    /// Each time the runner passes a checkpoint other than the one it has.
    Event<> reached;

private:
    void OnTriggerEnter(Collider& other) override;
};

/// Keeps hazards switched off until the runner comes by.
class TriggerObjectsEnabler : public Behaviour<TriggerObjectsEnabler> {
public:
    std::vector<Ref<Object>> objectsToEnable;

private:
    void OnEnable() override;
    void OnTriggerEnter(Collider& other) override;
};

/// A moving hazard, which goes back to where it was switched on, and off again, four seconds later.
class PositionReset : public Behaviour<PositionReset> {
public:
    std::vector<Ref<Object>> connectedObjects;

    void ResetSelfPosition();
    /// The connected objects too.
    void ResetObjects();

private:
    struct Pose {
        Vec3 position;
        Quat rotation;
    };

    void OnEnable() override;
    void OnDisable() override;
    static void PutAway(Object& target, const Pose& pose);

    Pose initial_;
    std::vector<Pose> initialTransformOfConnectedObjects_;
    SequenceId reset_{};
};

/// Shows an effect for two seconds when the runner touches it.
class HitEffectTrigger : public Behaviour<HitEffectTrigger> {
public:
    Ref<Object> hitEffect;

    void DisableHitEffect() { hitEffect->SetActive(false); }

private:
    void OnEnable() override { DisableHitEffect(); }
    void OnTriggerEnter(Collider& other) override;
    void OnCollisionEnter(const Collision& collision) override;
};

/// On the parent of the tutorial's triggers and props, which are there for the first run only.
class FlagCaptureTutorialLevelSetup : public Behaviour<FlagCaptureTutorialLevelSetup> {
private:
    void OnEnable() override;
};

/// A step of the lane tutorial: a finger on one side, or the end.
class FlagCaptureTutorialTriggers : public Behaviour<FlagCaptureTutorialTriggers> {
public:
    bool isLeftTrigger = false;
    bool isFinishTrigger = false;
    std::vector<Ref<Object>> hurdlesToDisableForTutorial;

private:
    void OnEnable() override;
    void OnTriggerEnter(Collider& other) override;
};

}  // namespace zv::Activity::FlagCapture
