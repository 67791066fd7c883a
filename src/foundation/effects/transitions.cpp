/*
 * Runs a clock between 0 and the duration, turns it into an eased value between `from` and `to`,
 * and has `Apply` put that on the object. The clock counts up going forward and down going back,
 * so one formula serves both directions.
 */
#include "foundation/effects/transitions.h"

#include "engine/core/tween.h"
#include "engine/ui/frame.h"

namespace zv {

void BaseTween::OnStart() {
    if (!runOnStart) return;
    currentParam_ = {duration, delay, easing};
    startTransition();
}

void BaseTween::start(bool forward, int trIndex) {
    // An index outside the list, such as -1, selects the component's own duration, delay and
    // easing.
    const bool isListed = trIndex >= 0 && trIndex < std::ssize(transitionParams);
    currentParam_ = isListed ? transitionParams[trIndex] : TransitionParams{duration, delay, easing};
    isForward_ = forward;
    t_ = forward ? 0 : currentParam_.duration;
    startTransition();
}

void BaseTween::startTransition() {
    if (currentParam_.delay > 0) {
        CallAfter(delay, &BaseTween::delayStart);
    } else {
        delayStart();
    }
}

void BaseTween::OnUpdate() {
    if (!isRunning_) return;
    t_ += isForward_ ? Time::delta() : -Time::delta();
    // The end is tested before easing, so a duration of 0 goes straight to `ReachEnd` and is never
    // divided by.
    if (isForward_ ? t_ >= currentParam_.duration : t_ <= 0) {
        ReachEnd();
    } else {
        Apply(EasedValue());
    }
}

Vec3 BaseTween::EasedValue() const {
    const float progress = t_ / currentParam_.duration;
    switch (currentParam_.easing) {
        case EaseType::Linear: return Lerp(from, to, progress);
        case EaseType::EaseInQuad: return Lerp(from, to, Eased(Ease::InQuad, progress));
        case EaseType::EaseOutQuad: return Lerp(from, to, Eased(Ease::OutQuad, progress));
        default: return {};
    }
}

void BaseTween::ReachEnd() {
    Apply(isForward_ ? to : from);
    switch (tweenType) {
        case TweenType::PingPong:
            t_ = isForward_ ? duration : 0;
            isForward_ = !isForward_;
            break;
        case TweenType::Loop:
            t_ = isForward_ ? 0 : currentParam_.duration;
            Apply(isForward_ ? from : to);
            break;
        case TweenType::Once: isRunning_ = false; break;
    }
    // Called after the state is settled, so a listener of a `Once` tween may start it again
    // without having it stopped here.
    completeAction();
    // Listeners of a `Once` tween serve one run and must be added again for the next.
    if (tweenType == TweenType::Once) completeAction.Clear();
    if (oneTime) Destroy(this);
}

void TransitionMoveCUSTOM::OnCreate() {
    if (fromWidget) from = fromWidget->position();
    if (toWidget) to = toWidget->position();
}

void TransitionMoveCUSTOM::Apply(Vec3 value) {
    if (const Ref<ui::Frame> frame = object().Get<ui::Frame>()) frame->position = Vec2(value);
}

}  // namespace zv
