#pragma once

#include "engine/core/behaviour.h"

namespace zv {

/// Grows and shrinks its object in real time while it is enabled. Disabling leaves the scale where it is.
class ScaleAnimator : public Behaviour<ScaleAnimator> {
public:
    /// Of one half of the pulse.
    float animationDuration = 0;
    float maxScaleDifference = 0;
    /// The steps in each half.
    int noOfLoopsToCompleteAnimation = 20;

private:
    void OnEnable() override { StartSequence(Pulse()); }
    void OnDisable() override { StopSequences(); }
    Sequence Pulse();
};

/// Swings its object between two orientations, in game time, and rests at each.
class Rotator : public Behaviour<Rotator> {
public:
    /// It swings back to `startingRotation` instead of to where it began.
    bool shouldChangeStartRotation = false;
    Vec3 startingRotation;
    /// Where the next swing goes, as angles in the world.
    Vec3 desiredRotation;
    float timeForComplete = 1;
    float stayTime = 1;
    /// In real time.
    float delayBeforeStatingRotation = 0;
    bool shouldRotate = true;

    /// A quicker swing to `desiredRotation`, which stays the next goal.
    void StartRotationFromCurrentPosition();

private:
    void OnEnable() override { StartSequence(BeginLater()); }
    Sequence BeginLater();
    void StartRotation();
    Sequence RotateObject(Vec3 byAngles, float inTime);

    Vec3 startRotation_{1};
};

}  // namespace zv
