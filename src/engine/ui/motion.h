#pragma once

#include "engine/core/tween.h"
#include "engine/ui/frame.h"

// Animations that change only how a widget is drawn. They run in real time and restart whenever they are enabled, and
// any number of them combine on one object.
namespace zv::ui {

class Motion : public Widget {
public:
    float delay = 0;

protected:
    /// Since the delay ended; negative before.
    float elapsed() const;

private:
    void OnEnable() override;

    float enabledAt_ = 0;
};

/// Arrives from another look and, if it has a stay, fades away after it.
class Entrance : public Behaviour<Entrance, Motion> {
public:
    Look from;
    float seconds = 0.35f;
    Ease ease = Ease::OutBack;
    float staySeconds = kInfinity;
    float fadeSeconds = 0.3f;

private:
    Look look() const override;
};

/// Swings to another look and back for ever.
class Sway : public Behaviour<Sway, Motion> {
public:
    Look to;
    float period = 1.2f;

private:
    Look look() const override;
};

class Spin : public Behaviour<Spin, Motion> {
public:
    /// Degrees a second, clockwise.
    float speed = 20;

private:
    Look look() const override;
};

}  // namespace zv::ui
