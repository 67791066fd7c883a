#pragma once

#include <chrono>
#include <cstdint>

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

float scale();
/// Takes effect from the next frame.
void SetScale(float scale);
/// Stops game time without touching the scale, while something that is not the game covers the screen.
void SetHeld(bool held);

/// The date and time on the player's wall.
using WallTime = std::chrono::local_time<std::chrono::milliseconds>;
WallTime wallClock();

}  // namespace zv::Time
