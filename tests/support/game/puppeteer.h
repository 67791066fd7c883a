/*
 * Shortens common motor inputs to one call each; AimAt and FireAt turn the motor through LookAt,
 * and WalkIntoCover walks through Move.
 */
#pragma once

#include "kit/common/util.h"
#include "kit/motor/character_motor.h"

/// One frame's orders to a motor, as a controller would give them.
namespace zv::puppeteer {

inline void Move(Kelvro::CharacterMotor& motor, float heading, float magnitude = 1) {
    motor.InputMovement({.Direction = Kelvro::Util::HorizontalVector(heading), .Magnitude = magnitude});
}

// Body and aim share one point, so the motor does not face one way and aim another.
inline void LookAt(Kelvro::CharacterMotor& motor, Vec3 point) {
    motor.SetBodyTarget(point);
    motor.SetAimTarget(point);
}

inline void AimAt(Kelvro::CharacterMotor& motor, Vec3 point) {
    LookAt(motor, point);
    motor.InputAim();
}

// Gives no InputAim, unlike AimAt.
inline void FireAt(Kelvro::CharacterMotor& motor, Vec3 point) {
    LookAt(motor, point);
    motor.InputFire();
}

inline void WalkIntoCover(Kelvro::CharacterMotor& motor, float heading) {
    Move(motor, heading);
    motor.InputImmediateCoverSearch();
    motor.InputTakeCover();
}

}  // namespace zv::puppeteer
