#pragma once

#include "content/clips/body_pose.h"

// The poses that the fighters' clips start from and return to.
namespace zv::content {

/// What the hands are doing.
enum class Hold { Empty, Fists, Pistol, PistolAim, Rifle, RifleAim };
enum class Posture { Upright, Crouched };

/// Where a gun points while it is not aimed: across the body, up beside the head, or ahead along a low wall.
enum class Carry { Across, Up, Ahead };

constexpr bool IsAim(Hold hold) {
    return hold == Hold::PistolAim || hold == Hold::RifleAim;
}
constexpr bool IsPistol(Hold hold) {
    return hold == Hold::Pistol || hold == Hold::PistolAim;
}
constexpr bool IsGun(Hold hold) {
    return hold >= Hold::Pistol;
}

/// Gives the pose those hands, and turns the chest as they need.
BodyPose Holding(BodyPose pose, Hold hold, Carry carry = Carry::Across);
BodyPose Stance(Hold hold, Posture posture = Posture::Upright);

}  // namespace zv::content
