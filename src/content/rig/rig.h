#pragma once

#include <array>
#include <optional>

#include "engine/animation/humanoid.h"
#include "engine/core/math.h"

// The one skeleton that every fighter shares: a chunky athlete 1.9 m and five heads tall, origin between the feet,
// facing +z. The bind pose is a T with palms down and thumbs forward, and in it no bone is turned.
//
// Whatever is held has its origin at the centre of the fist, +z where it points and +y up, and sits unmoved under a
// hand holder. A gun's origin is thus the middle of its pistol grip. The holders mirror each other, so an item keeps
// its placement when it changes hands.
namespace zv::content {

inline constexpr float kFighterHeight = 1.9f;
/// Where the clips put the left fist, in the gun's space.
inline constexpr Vec3 kLongGunLeftGrip{0, 0, 0.24f};
inline constexpr Vec3 kPistolLeftGrip{-0.05f, -0.04f, 0};

enum class Side { Left, Right };
/// -1 for the left and 1 for the right.
constexpr float SignOf(Side side) {
    return side == Side::Left ? -1.0f : 1.0f;
}
/// That side's version of a right-hand bone.
inline Bone OnSide(Side side, Bone rightBone) {
    return side == Side::Left ? Twin(rightBone) : rightBone;
}

/// Where a joint is in the bind pose, in the figure's space. The index joints mark the centres of the fists.
Vec3 BindPosition(Bone bone);
/// Empty for the hips.
std::optional<Bone> ParentOf(Bone bone);
/// From the parent's joint.
Vec3 BindOffset(Bone bone);

/// A hand holder's pose under its hand bone, for items that hang straight from the bone.
Vec3 HolderPosition(Side side);
Quat HolderRotation(Side side);

struct Rig {
    /// In the order of `Bone`.
    std::array<Ref<Object>, kBoneCount> bones;
    /// "LeftHandHolder" and "RightHandHolder".
    Ref<Object> leftHolder;
    Ref<Object> rightHolder;
    /// "Sight", between the eyes, looking along +z.
    Ref<Object> sight;

    Ref<Object> operator[](Bone bone) const { return bones[static_cast<int>(bone)]; }
};

/// Makes the skeleton, in its bind pose, below `figure`.
Rig BuildRig(Object& figure);

}  // namespace zv::content
