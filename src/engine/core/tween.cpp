/*
 * Shapes progress from 0 to 1 along an easing curve and plays it over time as a coroutine. Each
 * pass of Tween eases the progress, hands it to the callback and waits a frame before adding the
 * elapsed share.
 */
#include "engine/core/tween.h"

#include "engine/core/math.h"
#include "engine/core/time.h"

namespace zv {
namespace {

float InBack(float t) {
    constexpr float kOvershoot = 1.7f;
    return t * t * ((kOvershoot + 1) * t - kOvershoot);
}

/// A fall and three ever smaller hops, each a parabola of the same gravity.
float OutBounce(float t) {
    // The fall is 1 wide and the hops 1, 0.5 and 0.25, together 2.75. At t = 0.5, x is 1.375,
    // which is 0.375 into the first hop: 1 - 0.375 * 0.625, about 0.77.
    float x = t * 2.75f;
    if (x < 1) return x * x;
    x -= 1;
    float halfHop = 0.5f;
    for (; x > 2 * halfHop && halfHop > 0.125f; halfHop /= 2) x -= 2 * halfHop;
    return 1 + x * (x - 2 * halfHop);
}

}  // namespace

float Eased(Ease ease, float progress) {
    const float t = Clamp01(progress);
    if (t == 0 || t == 1) return t;
    const float left = 1 - t;
    switch (ease) {
        case Ease::Linear: break;
        case Ease::InQuad: return t * t;
        case Ease::OutQuad: return 1 - left * left;
        case Ease::InOutQuad: return t < 0.5f ? 2 * t * t : 1 - 2 * left * left;
        case Ease::InOutSine: return 0.5f - 0.5f * std::cos(kPi * t);
        case Ease::OutCubic: return 1 - left * left * left;
        case Ease::InBack: return InBack(t);
        case Ease::OutBack: return 1 - InBack(left);
        case Ease::OutElastic: return 1 - std::exp2(-10 * t) * std::cos(6.5f * kPi * t);
        case Ease::OutBounce: return OutBounce(t);
    }
    return t;
}

Sequence Tween(TweenSettings settings, std::function<void(float)> apply) {
    // Without a duration the loop is skipped, so nothing is divided by zero and the callback gets
    // a single 1.
    float progress = settings.seconds > 0 ? 0 : 1;
    while (progress < 1 || (settings.loop != TweenLoop::Once && settings.seconds > 0)) {
        apply(Eased(settings.ease, settings.loop == TweenLoop::PingPong ? PingPong(progress, 1) : Repeat(progress, 1)));
        co_await NextFrame();
        progress += (settings.realTime ? Time::realDelta() : Time::delta()) / settings.seconds;
        // A span of 2 holds one way there and back: 1.25 eases as 0.75 for PingPong and as 0.25
        // for Restart.
        if (settings.loop != TweenLoop::Once) progress = Repeat(progress, 2);
    }
    apply(1);
}

}  // namespace zv
