#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"

/// What the player is doing this frame. The window or a test feeds raw events in between frames; they become visible
/// together at `Stage::Input`. A press and its release never share a frame.
namespace zv::Input {

enum class TouchPhase { Began, Held, Ended };

/// A finger, or the mouse while its left button is down and the pointer is free. Pixels from the top left.
struct Touch {
    int id = 0;
    TouchPhase phase = TouchPhase::Began;
    Vec2 position;
    Vec2 delta;
};

inline constexpr int kMouseTouch = -1;

/// What the player plays with, as the game tells it from the last raw input: a finger on the screen, or a key or the
/// mouse. The back key says neither, since phones have one too.
enum class Device { TouchScreen, KeyboardAndMouse };

// Keys have SDL's names ("W", "Space", "Left Shift", "1"). The mouse buttons count as keys too.
inline constexpr std::string_view kBackKey = "Escape";
/// Works the main action of the screen in front.
inline constexpr std::string_view kConfirmKey = "Return";
inline constexpr std::string_view kMouseLeft = "Mouse Left";
inline constexpr std::string_view kMouseRight = "Mouse Right";

const std::vector<Touch>& touches();
bool KeyHeld(std::string_view key);
bool KeyPressed(std::string_view key);
bool KeyReleased(std::string_view key);
/// Whether the key was pressed, for the first caller only: a press does one thing. Ask it last, once you know that you
/// will act on it.
bool TakeKey(std::string_view key);

Vec2 mousePosition();
/// This frame's movement in pixels, also while the pointer is locked.
Vec2 mouseMotion();
/// Notches this frame; positive away from the player.
float wheel();
/// A locked pointer is hidden, stays in the window and makes no touches.
void SetPointerLocked(bool locked);
bool pointerLocked();
/// Changes with the frame, as the rest does. Until anything has been used, the device presumed, else a touch screen.
Device lastDevice();

// Named axes and buttons, set by the on-screen controls and read by the game. Inside a physics step an edge is seen
// by exactly one step, however many or few steps the frame has.
float Axis(std::string_view name);
bool ButtonHeld(std::string_view name);
bool ButtonPressed(std::string_view name);
bool ButtonReleased(std::string_view name);
/// Keeps its value until it is set again.
void SetAxis(std::string_view name, float value);
/// Set during `Stage::Widgets`, the edge shows this frame; set at any other time, in the next.
void SetButton(std::string_view name, bool held);

// Raw events. The left mouse key and mouse moves make the mouse's touch by themselves.
void FeedTouch(int id, TouchPhase phase, Vec2 position);
void FeedKey(std::string_view key, bool down);
void FeedMouseMove(Vec2 position, Vec2 motion);
void FeedWheel(float notches);
/// Lets go of every finger and key, as when the window loses focus.
void FeedReleaseAll();
/// What the player is taken to play with before he has used anything: a window without a touch surface is played with
/// keyboard and mouse. Any use since the last frame decides instead.
void PresumeDevice(Device device);

}  // namespace zv::Input
