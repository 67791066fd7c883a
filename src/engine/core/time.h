#pragma once

#include <chrono>
#include <cstdint>

namespace zv {
class Component;
}

/// The clocks of the running world, in seconds. Game time is scaled; real time runs on while the game is paused.
namespace zv::Time {

inline constexpr float kPhysicsStep = 0.02f;

/// This frame's game time; inside a physics step, that step's.
float delta();
float realDelta();
float now();
float realNow();
/// Game time since the last scene that replaced the others.
float sinceSceneLoad();
std::uint64_t frame();
bool inPhysicsStep();
/// How far game time has got from the last physics step to the next, 0 to 1.
float stepFraction();

/// The scale that game time runs at now: 0 while anything stops play, else the play scale.
float scale();
/// The scale that play runs at while nothing stops it, as a slow motion sets it.
float playScale();
/// Sets the play scale. Takes effect from the next frame, and not before every stop is over.
void SetScale(float scale);
/// A screen that stops play holds game time at 0 until it resumes or is destroyed. Time runs again, at the play scale
/// of that moment, once no holder is left, whatever order they close in. A second stop by the same holder is one stop.
void Stop(const Component& holder);
void Resume(const Component& holder);
bool IsStopped();
/// Stops game time without touching the scale, while something that is not the game covers the screen.
void SetHeld(bool held);

/// The date and time on the player's wall.
using WallTime = std::chrono::local_time<std::chrono::milliseconds>;
WallTime wallClock();

}  // namespace zv::Time
