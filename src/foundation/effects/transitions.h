#pragma once

#include <vector>

#include "engine/core/behaviour.h"

namespace zv {

enum class TweenType { Once, Loop, PingPong };

/// Only `Linear`, `EaseInQuad` and `EaseOutQuad` have curves; with any other the value is zero until the run ends.
enum class EaseType {
    Linear,
    InBack,
    InBounce,
    InCirc,
    InCubic,
    InElastic,
    InExpo,
    InOutBack,
    InOutBounce,
    InOutCirc,
    InOutCubic,
    InOutExpo,
    InOutFlash,
    InOutQuad,
    InOutQuart,
    InOutQuint,
    InOutSine,
    InQuad,
    InQuart,
    InSine,
    OutBack,
    OutBounce,
    OutCirc,
    OutCubic,
    OutElastic,
    OutExpo,
    OutQuad,
    OutQuart,
    OutQuint,
    OutSine,
    EaseInQuad,
    EaseOutQuad
};

struct TransitionParams {
    float duration = 1;
    float delay = 0;
    EaseType easing = EaseType::Linear;
};

/// Moves a value of its object between two ends, in game time.
class BaseTween : public Component {
public:
    Vec3 from;
    Vec3 to;
    float duration = 1;
    float delay = 0;
    TweenType tweenType = TweenType::Once;
    EaseType easing = EaseType::Linear;
    bool runOnStart = true;
    /// The component removes itself at the first end, whatever its type.
    bool oneTime = true;
    /// Raised at each end. The end of a `Once` run drops the listeners that are not wired.
    Event<> completeAction;
    /// Other settings for `start`.
    std::vector<TransitionParams> transitionParams;

    void playForward() { start(true, -1); }
    void playReverse() { start(false, -1); }
    /// An index that is not in `transitionParams` uses the component's own settings.
    void start(bool forward, int trIndex);
    void resetPositionToBegin() { Apply(from); }
    void resetPositionToEnd() { Apply(to); }

protected:
    void OnStart() override;
    void OnUpdate() override;

private:
    virtual void Apply(Vec3 value) = 0;
    void startTransition();
    void delayStart() { isRunning_ = true; }
    Vec3 EasedValue() const;
    void ReachEnd();

    TransitionParams currentParam_;
    bool isRunning_ = false;
    bool isForward_ = true;
    float t_ = 0;
};

/// Tweens its object's scale.
class TransitionJelly : public Behaviour<TransitionJelly, BaseTween> {
private:
    void Apply(Vec3 value) override { object().SetLocalScale(value); }
};

/// Tweens its widget's position, forward each time it is enabled.
class TransitionMoveCUSTOM : public Behaviour<TransitionMoveCUSTOM, BaseTween> {
public:
    /// When set, their world x and y at this component's creation are taken as `from` and `to`.
    Ref<Object> fromWidget;
    Ref<Object> toWidget;

private:
    void OnCreate() override;
    void OnEnable() override { playForward(); }
    void OnDisable() override { resetPositionToBegin(); }
    void Apply(Vec3 value) override;
};

}  // namespace zv
