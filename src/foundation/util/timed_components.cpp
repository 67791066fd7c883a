/*
 * Runs the waits of the timed components. A game-time `DelayedFunctionCall` counts frames' time in
 * `OnUpdate`, while the other waits are sequences that resume when their time is up.
 */
#include "foundation/util/timed_components.h"

#include "foundation/data_holder.h"

namespace zv {

void DelayedFunctionCall::OnEnable() {
    if (onEnable) StartTimer();
}

void DelayedFunctionCall::OnStart() {
    if (onStart) StartTimer();
}

void DelayedFunctionCall::StartTimer() {
    timer_ = 0;
    // The frame timer serves game time only, so a real-time delay is not counted twice.
    isTimerActive_ = !realTime;
    if (!realTime) return;
    if (DataHolder::instance) {
        DataHolder::instance->DelayedFunctionCall(waitTime, functionsToCall);
    } else {
        StartSequence(DelayedFunctionCaller(waitTime, functionsToCall));
    }
}

void DelayedFunctionCall::OnUpdate() {
    if (!isTimerActive_) return;
    timer_ += Time::delta();
    if (timer_ < waitTime) return;
    // Cleared before the call, so a timer that a listener starts again is not switched off here.
    isTimerActive_ = false;
    functionsToCall();
}

Sequence DelayDisabler::DisableLater() {
    if (isTimeDependent) {
        co_await Seconds(timeInSeconds);
    } else {
        co_await RealSeconds(timeInSeconds);
    }
    object().SetActive(false);
}

void DelayedEnabler::OnCreate() {
    // The waits run side by side: delays of 1 and 3 end at 1 and 3 seconds, not at 1 and 4.
    for (const ObjectToEnableInfo& entry : objectsToEnable)
        StartSequence(EnableObject(entry.objectToEnable, entry.delayBeforeEnabling));
}

Sequence DelayedEnabler::EnableObject(Ref<Object> objectToEnable, float wait) {
    co_await RealSeconds(wait);
    // The object may have gone during the wait.
    if (objectToEnable) objectToEnable->SetActive(true);
}

}  // namespace zv
