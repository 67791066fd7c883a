/*
 * Drives two repeating motions with coroutines. `ScaleAnimator` loops inside one sequence, whereas
 * `Rotator` is a chain: each swing schedules `StartRotation` after its rest, and that starts the
 * next swing. The chain ends if `shouldRotate` is off or the object inactive at that moment.
 */
#include "foundation/effects/swings.h"

namespace zv {
namespace {

constexpr float kQuickSwingFactor = 1.5f;

Quat BlendLinearly(Quat from, Quat to, float t) {
    // A quaternion and its negative are the same orientation; flipping one takes the shorter way
    // round.
    if (glm::dot(from, to) < 0) to = -to;
    return glm::normalize(from * (1 - t) + to * t);
}

}  // namespace

Sequence ScaleAnimator::Pulse() {
    const int steps = noOfLoopsToCompleteAnimation;
    if (maxScaleDifference <= 0 || animationDuration <= 0 || steps <= 0) co_return;
    // One second in 20 steps waits 50 ms each, and never less than 1 ms.
    const int wait = std::max(static_cast<int>(animationDuration * 1000) / steps, 1);
    for (float change = maxScaleDifference / static_cast<float>(steps);; change = -change) {
        for (int step = 0; step < steps; ++step) {
            co_await Milliseconds(wait);
            object().SetLocalScale(object().localScale() + change);
        }
        co_await Milliseconds(2 * wait);
    }
}

Sequence Rotator::BeginLater() {
    co_await RealSeconds(delayBeforeStatingRotation);
    startRotation_ = shouldChangeStartRotation ? startingRotation : object().eulerAngles();
    StartRotation();
}

void Rotator::StartRotation() {
    if (!shouldRotate || !object().active()) return;
    StartSequence(RotateObject(desiredRotation, timeForComplete));
    // The running swing has its own copy of the angles, so swapping now only sets the next goal.
    std::swap(desiredRotation, startRotation_);
}

void Rotator::StartRotationFromCurrentPosition() {
    StartSequence(RotateObject(desiredRotation, timeForComplete / kQuickSwingFactor));
}

Sequence Rotator::RotateObject(Vec3 byAngles, float inTime) {
    const Quat from = object().rotation();
    const Quat to = Euler(byAngles);
    for (float elapsed = 0; elapsed < inTime; elapsed += Time::delta()) {
        if (shouldRotate) object().SetRotation(BlendLinearly(from, to, elapsed / inTime));
        co_await NextFrame();
    }
    CallAfter(stayTime, &Rotator::StartRotation);
}

}  // namespace zv
