#pragma once

#include <functional>

#include "engine/core/sequence.h"

namespace zv {

enum class Ease { Linear, InQuad, OutQuad, InOutQuad, InOutSine, OutCubic, InBack, OutBack, OutElastic, OutBounce };

/// Maps progress (clamped to 0..1) to a value from 0 to 1, which some curves overshoot on the way.
float Eased(Ease ease, float progress);

enum class TweenLoop { Once, Restart, PingPong };

struct TweenSettings {
    float seconds = 0.25f;
    Ease ease = Ease::OutQuad;
    TweenLoop loop = TweenLoop::Once;
    bool realTime = false;
};

/// Calls `apply` each frame with the eased progress, first with 0 and, unless it loops, last with 1. Start it or await
/// it like any sequence.
Sequence Tween(TweenSettings settings, std::function<void(float)> apply);

}  // namespace zv
