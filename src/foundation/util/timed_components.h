#pragma once

#include <vector>

#include "engine/core/behaviour.h"

// Components that let content wire up timing without code.

namespace zv {

/// Raises its events as it is enabled and disabled.
class EnableDisableEvents : public Behaviour<EnableDisableEvents> {
public:
    Event<> onEnable;
    Event<> onDisable;

private:
    void OnEnable() override { onEnable(); }
    void OnDisable() override { onDisable(); }
};

/// Raises its event some time after it is enabled or started.
class DelayedFunctionCall : public Behaviour<DelayedFunctionCall> {
public:
    float waitTime = 1;
    /// A real-time delay runs on the hub, so it ends even if this object has been switched off or has gone.
    bool realTime = false;
    bool onEnable = true;
    bool onStart = false;
    Event<> functionsToCall;

private:
    void OnEnable() override;
    void OnStart() override;
    void OnUpdate() override;
    void StartTimer();

    float timer_ = 0;
    bool isTimerActive_ = false;
};

/// Switches its object off some time after it starts, once.
class DelayDisabler : public Behaviour<DelayDisabler> {
public:
    /// Counts game time instead of real time.
    bool isTimeDependent = false;
    float timeInSeconds = 0;

private:
    void OnStart() override { StartSequence(DisableLater()); }
    Sequence DisableLater();
};

struct ObjectToEnableInfo {
    Ref<Object> objectToEnable;
    /// In real time.
    float delayBeforeEnabling = 1;
};

/// Switches objects on, each some time after this was created.
class DelayedEnabler : public Behaviour<DelayedEnabler> {
public:
    std::vector<ObjectToEnableInfo> objectsToEnable;

private:
    void OnCreate() override;
    static Sequence EnableObject(Ref<Object> objectToEnable, float wait);
};

}  // namespace zv
