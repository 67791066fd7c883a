/*
 * Tracks whether a control is held and when it was let go, and derives its pressed look from the
 * two.
 */
#include "engine/ui/control.h"

#include "engine/core/tween.h"
#include "engine/ui/widgets.h"

namespace zv::ui {
namespace {

constexpr float kPressedScale = 0.93f;
constexpr float kSpringSeconds = 0.3f;
constexpr Color kPressedTint{0.86f, 0.86f, 0.9f, 1};
constexpr Color kDimmedTint{0.55f, 0.55f, 0.65f, 1};

}  // namespace

void Control::OnEnable() {
    frame();
    releasedAt_ = -kInfinity;
    Use<Widgets>().controls.push_back(this);
}

void Control::OnDisable() {
    std::erase(Use<Widgets>().controls, Ref<Control>(this));
    // Switching off while held still ends the press, but never as a click.
    Release(false);
}

void Control::Press(const Pointer& pointer) {
    held_ = true;
    OnPress(pointer);
}

void Control::Release(bool clicked) {
    // The flag is cleared before OnRelease(), so a handler that disables the control cannot cause
    // a second release.
    if (!std::exchange(held_, false)) return;
    releasedAt_ = Time::realNow();
    OnRelease(clicked);
}

Look Control::PressLook(bool down) const {
    if (!interactable) return {.tint = kDimmedTint};
    if (down) return {.offset = {0, -2}, .scale = kPressedScale, .tint = kPressedTint};
    // Grows from 0.93 back to 1 over 0.3 seconds of real time, overshooting a little on the way.
    const float spring = Eased(Ease::OutBack, (Time::realNow() - releasedAt_) / kSpringSeconds);
    return {.scale = kPressedScale + (1 - kPressedScale) * spring};
}

}  // namespace zv::ui
