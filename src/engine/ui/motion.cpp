#include "engine/ui/motion.h"

#include "engine/core/time.h"

namespace zv::ui {
namespace {

/// From rest at 0 to `look` at 1. The pose follows `amount` beyond both ends; the colour has its own pace.
Look PartOf(const Look& look, float amount, float colorAmount) {
    return {look.offset * amount, 1 + (look.scale - 1) * amount, look.turn * amount,
            Lerp(kWhite, look.tint, colorAmount)};
}

}  // namespace

void Motion::OnEnable() {
    enabledAt_ = Time::realNow();
}

float Motion::elapsed() const {
    return Time::realNow() - enabledAt_ - delay;
}

Look Entrance::look() const {
    const float progress = Clamp01(elapsed() / seconds);
    Look now = PartOf(from, 1 - Eased(ease, progress), 1 - 2 * progress);
    now.tint.a *= 1 - Clamp01((elapsed() - seconds - staySeconds) / fadeSeconds);
    return now;
}

Look Sway::look() const {
    const float swing = (1 - std::cos(2 * kPi * std::max(elapsed(), 0.0f) / period)) / 2;
    return PartOf(to, swing, swing);
}

Look Spin::look() const {
    return {.turn = -speed * std::max(elapsed(), 0.0f)};
}

}  // namespace zv::ui
