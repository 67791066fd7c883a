#pragma once

#include <span>

#include "engine/core/math.h"

namespace zv::Kelvro {

class CharacterMotor;

struct GrenadeDescription {
    float Gravity = 0;
    /// How many seconds of flight to predict.
    float Duration = 0;
    float Bounciness = 0;
};

/// The flight of a grenade, for flying it and for predicting it.
namespace GrenadePath {

/// Where a throw towards that heading starts.
Vec3 Origin(const CharacterMotor& motor, float lookAngle);
/// Advances by `step` seconds, bouncing off the level.
void Step(Vec3& position, Vec3& velocity, float step, float gravity, float bounciness);
/// A throw of at most 45 degrees that lands on the target, or the longest one if none does.
Vec3 GetVelocity(Vec3 start, Vec3 target, float maxVelocity, float gravity);

// Each fills the buffer with points `step` seconds apart, from `start` on, and says how many it used.
int Calculate(Vec3 start, Vec3 target, float maxVelocity, const GrenadeDescription& grenade, std::span<Vec3> buffer,
              float step);
/// A positive `verticalAngle` throws upwards.
int Calculate(Vec3 start, float horizontalAngle, float verticalAngle, float velocity, const GrenadeDescription& grenade,
              std::span<Vec3> buffer, float step);
/// A plain 45-degree lob that ignores the level.
int Calculate(Vec3 start, Vec3 target, std::span<Vec3> buffer, float step);

}  // namespace GrenadePath
}  // namespace zv::Kelvro
