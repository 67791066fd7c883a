#pragma once

#include "engine/ui/control.h"

// The controls of play. They feed `Input`'s named axes and buttons, from a touch or from the keyboard and mouse, and
// only while they are showing; several may share a name.
namespace zv::ui {

/// A stick that rests in the middle of its frame and comes to a finger that lands beside it. WASD and the arrow keys
/// work it too.
class Joystick : public Behaviour<Joystick, Control> {
public:
    std::string horizontalAxis = "Horizontal";
    std::string verticalAxis = "Vertical";
    /// How far the knob goes at full tilt.
    float radius = 80;
    /// Allows forward and back only.
    bool blockX = false;
    /// A centred child, and its centred child. Either may be unset.
    Ref<Frame> base;
    Ref<Frame> knob;

private:
    void OnPress(const Pointer& pointer) override;
    void Drag(const Pointer& pointer) override;
    bool keepsDrag() const override { return true; }
    void Poll() override;
    Vec2 KeyTilt() const;

    Vec2 origin_;
    Vec2 tilt_;
};

/// An area that turns drags into per-frame movement. Clicking it with the mouse starts mouse look.
class SwipePad : public Behaviour<SwipePad, Control> {
public:
    std::string horizontalAxis = "Mouse X";
    std::string verticalAxis = "Mouse Y";
    /// Axis units for each canvas unit dragged, and for each pixel that the locked mouse moves.
    float swipeGain = 0.12f;
    float mouseGain = 0.06f;
    /// 0 to 1: spreads a swipe over a moment without changing how far it turns.
    float smoothing = 0.2f;

private:
    void OnPress(const Pointer& pointer) override;
    void Drag(const Pointer& pointer) override;
    bool keepsDrag() const override { return true; }
    void Poll() override;

    Vec2 pending_;
};

/// Holds a named button for as long as it, or one of its keys, is held. Mouse buttons count during mouse look only.
class TouchButton : public Behaviour<TouchButton, Control> {
public:
    std::string button;

    std::vector<HandlerName> handlerNames() const override { return {{button, {}}}; }

private:
    bool keepsDrag() const override { return true; }
    void Poll() override;
    Look look() const override { return PressLook(held() || keyDown_); }

    bool keyDown_ = false;
};

/// Switches between mouse look and a free pointer.
inline constexpr std::string_view kPointerKey = "Tab";

/// Whether the player has asked for mouse look, by a click on the view or the pointer key. The wish outlasts the
/// menus, fades and cutscenes that free the pointer for a while; losing focus ends it.
bool MouseLookWanted();

/// Tells a player with a mouse how to get into mouse look and out of it, and hides from one without.
class PointerHint : public Behaviour<PointerHint> {
public:
    Ref<Object> whileFree;
    Ref<Object> whileLocked;

private:
    void OnLateUpdate() override;
};

/// Shows what suits the way the player plays, as the last input tells it: one object on a touch screen, the other at
/// the keyboard and mouse. Either may be unset.
class ByDevice : public Behaviour<ByDevice> {
public:
    Ref<Object> onTouchScreen;
    Ref<Object> atDesk;

private:
    void OnEnable() override { OnLateUpdate(); }
    void OnLateUpdate() override;
};

}  // namespace zv::ui
