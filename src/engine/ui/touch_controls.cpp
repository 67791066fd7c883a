/*
 * Turns fingers, keys and mouse motion into shares of named axes and buttons. Presses and drags
 * only update a control's own state, apart from the click that starts mouse look; `Poll` then
 * hands the result to `Widgets`, which adds up the shares of an axis. Offers of mouse look are
 * also made in `Poll` and must be renewed each time, as the list is cleared before polling. The
 * last two classes only read the input state and switch objects to match.
 */
#include "engine/ui/touch_controls.h"

#include "engine/ui/queries.h"
#include "engine/ui/widgets.h"

namespace zv::ui {
namespace {

constexpr float kDeadZone = 0.08f;
/// The time constant of a swipe pad's smoothing at its strongest.
constexpr float kSmoothingSeconds = 0.12f;

// A number rather than a bool, so that opposite pairs subtract to -1, 0 or 1 and cancel when both
// are held.
float KeyPair(std::string_view key, std::string_view other) {
    return Input::KeyHeld(key) || Input::KeyHeld(other);
}

bool IsMouseButton(std::string_view key) {
    return key == Input::kMouseLeft || key == Input::kMouseRight;
}

}  // namespace

void Joystick::OnPress(const Pointer& pointer) {
    const Vec2 rest = frame().bounds().centre();
    const Vec2 at = frame().FromScreen(pointer.position);
    // Within `radius` of the middle the stick tilts at once towards the finger; farther out, the
    // landing point becomes the centre and the tilt starts at zero.
    origin_ = Length(at - rest) <= radius ? rest : at;
    Drag(pointer);
}

void Joystick::Drag(const Pointer& pointer) {
    tilt_ = (frame().FromScreen(pointer.position) - origin_) / radius;
}

Vec2 Joystick::KeyTilt() const {
    const Vec2 tilt(KeyPair("D", "Right") - KeyPair("A", "Left"), KeyPair("W", "Up") - KeyPair("S", "Down"));
    return tilt != Vec2() && interactable && !IsCovered(*this) ? tilt : Vec2();
}

void Joystick::Poll() {
    Vec2 tilt = held() ? tilt_ : KeyTilt();
    if (blockX) tilt.x = 0;
    // Capped after `blockX` is applied, so that W and D together give (0, 1) on a blocked stick
    // and not (0, 0.71).
    if (Length(tilt) > 1) tilt = Normalized(tilt);
    if (base) base->position = held() ? origin_ - frame().bounds().centre() : Vec2();
    if (knob) knob->position = tilt * radius;
    // The knob has moved by now, so it shows even a tilt too small to reach the axes.
    if (Length(tilt) < kDeadZone) return;
    Use<Widgets>().AddToAxis(horizontalAxis, tilt.x);
    Use<Widgets>().AddToAxis(verticalAxis, tilt.y);
}

void SwipePad::OnPress(const Pointer& pointer) {
    pending_ = {};
    if (pointer.mouse) Use<Widgets>().StartMouseLook();
}

void SwipePad::Drag(const Pointer& pointer) {
    if (pointer.mouse) return;
    // The difference between two converted points turns a movement on the screen into frame units.
    pending_ += frame().FromScreen(pointer.position) - frame().FromScreen(pointer.position - pointer.delta);
}

void SwipePad::Poll() {
    if (!interactable) return;
    Widgets& widgets = Use<Widgets>();
    widgets.OfferMouseLook(*this);

    const bool smooth = smoothing > 0 && Length(pending_) > 0.01f;
    // Pays out a share that depends on the frame's length and keeps the rest for later frames.
    // With `smoothing` at 1, a frame of 0.12 s pays out 1 - 1/e, about 63%. A remainder of 0.01 or
    // less goes out whole, which ends the tail.
    const Vec2 swiped = pending_ * (smooth ? 1 - std::exp(-Time::realDelta() / (smoothing * kSmoothingSeconds)) : 1);
    pending_ -= swiped;
    Vec2 turn = swiped * swipeGain;
    if (Input::pointerLocked()) turn += Input::mouseMotion() * Vec2(mouseGain, -mouseGain);
    widgets.AddToAxis(horizontalAxis, turn.x);
    widgets.AddToAxis(verticalAxis, turn.y);
}

void TouchButton::Poll() {
    const auto down = [this](const std::string& key) {
        if (!IsMouseButton(key)) return Input::KeyHeld(key);
        // The click that starts mouse look must not fire as well.
        return Input::pointerLocked() && (keyDown_ ? Input::KeyHeld(key) : Input::KeyPressed(key));
    };
    // `down` still reads the last frame's `keyDown_` here. A mouse button must therefore be newly
    // pressed during the lock before holding it counts.
    keyDown_ = interactable && std::ranges::any_of(keys, down) && !IsCovered(*this);
    if (!interactable) return;
    if (std::ranges::any_of(keys, IsMouseButton)) Use<Widgets>().OfferMouseLook(*this);
    if (held() || keyDown_) Use<Widgets>().HoldButton(button);
}

bool MouseLookWanted() {
    return Use<Widgets>().mouseLookWanted();
}

void PointerHint::OnLateUpdate() {
    const Widgets& widgets = Use<Widgets>();
    // Mouse look needs running time too, so neither hint shows while the scale is 0.
    const bool relevant = widgets.mouseSeen() && widgets.mouseLookOffered() && Time::scale() > 0;
    if (whileFree) whileFree->SetActive(relevant && !Input::pointerLocked());
    if (whileLocked) whileLocked->SetActive(relevant && Input::pointerLocked());
}

void ByDevice::OnLateUpdate() {
    const bool desk = Input::lastDevice() == Input::Device::KeyboardAndMouse;
    if (onTouchScreen) onTouchScreen->SetActive(!desk);
    if (atDesk) atDesk->SetActive(desk);
}

}  // namespace zv::ui
