#pragma once

#include <array>

#include "content/rig/rig.h"

namespace zv::content {

struct FootPose {
    /// The point of the sole below the ankle, in the figure's space.
    Vec3 at;
    /// Positive lifts the heel and rolls onto the ball; negative lifts the toes.
    float pitch = 0;
    float yaw = 0;
};

struct HandPose {
    /// The centre of the fist, from the chest. The shoulders are at (±0.26, 0.14, 0) and reach 0.65.
    Vec3 at;
    /// How a held item points, as Euler angles.
    Vec3 angles{};
    /// 1: the hand takes `angles`. 0: it stays in line with the forearm.
    float firm = 0;
    /// Raises the elbow out to the side, from 0 to 1.
    float elbow = 0;
};

/// A pose of the humanoid rig said the way one would direct an actor: where the hips, feet and hands are and which way
/// the chest and head face. Angles are (pitch, yaw, roll) in the figure's space, not the parent bone's. The default is
/// standing at ease, and each verb returns a changed copy. It is all floats, so poses can be blended number by number.
struct BodyPose {
    Vec3 hips{0, 0.87f, 0};
    Vec3 hipsAngles;
    Vec3 chestAngles;
    Vec3 headAngles;
    /// 1: the waist takes most of the twist between hips and chest. 0: the chest takes it all.
    float waist = 1;
    FootPose leftFoot{{-0.17f, 0, 0.03f}, 0, -12};
    FootPose rightFoot{{0.17f, 0, -0.03f}, 0, 12};
    HandPose leftHand{{-0.38f, -0.43f, 0.07f}};
    HandPose rightHand{{0.38f, -0.43f, 0.07f}};
    /// 0: the hands' axes turn with the chest. 1: they are the figure's, so a gun stays level.
    float steady = 0;
    /// 1 puts the left fist on `gripPoint` of what the right hand holds.
    float grip = 0;
    Vec3 gripPoint = kLongGunLeftGrip;
    /// For rolls and falls: the finished pose is turned about `pivot`, shifted, and kept out of the floor.
    Vec3 tumble;
    Vec3 pivot{0, 0.87f, 0};
    Vec3 shift;

    BodyPose Hips(Vec3 at, Vec3 angles = {}) const;
    BodyPose Chest(float pitch, float yaw = 0, float roll = 0) const;
    BodyPose Head(float pitch, float yaw = 0, float roll = 0) const;
    BodyPose Feet(FootPose left, FootPose right) const;
    /// Lets go of the gun.
    BodyPose LeftHand(HandPose hand) const;
    BodyPose RightHand(HandPose hand) const;
    /// The right hand, and the left as its mirror image.
    BodyPose Hands(HandPose right) const;
    /// Points the gun; a left hand that grips it comes along.
    BodyPose Gun(Vec3 at, Vec3 angles) const;
    BodyPose Tumble(Vec3 angles, Vec3 by) const;
    BodyPose Mirrored() const;

    FootPose& foot(Side side) { return side == Side::Left ? leftFoot : rightFoot; }
    const FootPose& foot(Side side) const { return side == Side::Left ? leftFoot : rightFoot; }
    HandPose& hand(Side side) { return side == Side::Left ? leftHand : rightHand; }
    const HandPose& hand(Side side) const { return side == Side::Left ? leftHand : rightHand; }
};

/// A pose as the bones take it.
struct SolvedPose {
    Vec3 hips;
    /// Local rotations, in the order of `Bone`.
    std::array<Quat, kBoneCount> rotations;
};

SolvedPose Solve(const BodyPose& pose);
/// The point that hands are placed from.
Vec3 ChestPosition(const BodyPose& pose);
Vec3 AnklePosition(const FootPose& foot);

}  // namespace zv::content
