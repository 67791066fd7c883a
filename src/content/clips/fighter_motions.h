#pragma once

#include <functional>

#include "content/clips/stances.h"
#include "engine/animation/motion.h"

// The blends of the fighters' controller, each steered by what the character motor writes.
namespace zv::content {

using MotionFor = std::function<Motion(Hold)>;

/// By what is in the hands, carried low.
Motion ByWeapon(const MotionFor& motion);
/// The same, with a gun raised as far as the fighter is aiming.
Motion ByWeaponAndAim(const MotionFor& motion);
/// For moves made only with a gun: between these two holds.
Motion ByGun(Hold pistol, Hold rifle, const MotionFor& motion);
Motion ByPosture(const std::function<Motion(Posture)>& motion);
/// By a parameter that is -1 for the left and 1 for the right.
Motion BySide(std::string parameter, const std::function<Motion(Side)>& motion);

/// Standing, turning, walking, running and sprinting in every direction, upright or crouched.
Motion Locomotion(Hold hold);
/// Waiting in, and moving along, low and tall covers.
Motion InCover(Hold hold);
Motion Flinching(Hold hold);
Motion Climbing(Hold hold);
Motion Vaulting(Hold hold);

}  // namespace zv::content
