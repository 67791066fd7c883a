#pragma once

#include <string>
#include <string_view>

#include "engine/core/ref.h"

namespace zv {

class Object;

/// The bones of a humanoid, parents before children. They are ordinary objects named "rig:" and the enumerator.
enum class Bone {
    Hips,
    Spine,
    Spine1,
    Spine2,
    Neck,
    Head,
    HeadTop_End,
    LeftShoulder,
    LeftArm,
    LeftForeArm,
    LeftHand,
    LeftHandIndex1,
    RightShoulder,
    RightArm,
    RightForeArm,
    RightHand,
    RightHandIndex1,
    LeftUpLeg,
    LeftLeg,
    LeftFoot,
    LeftToeBase,
    RightUpLeg,
    RightLeg,
    RightFoot,
    RightToeBase
};
inline constexpr int kBoneCount = static_cast<int>(Bone::RightToeBase) + 1;

std::string_view BoneName(Bone bone);
/// The same bone on the other side; a bone of the middle is its own twin.
Bone Twin(Bone bone);
/// Searches the tree, so keep the answer. Empty when the figure has no such bone.
Ref<Object> FindBone(const Object& figure, Bone bone);

/// The name with its "Left" or "Right" exchanged.
std::string MirroredName(std::string_view name);
/// The figure's node with the mirrored name, be it a bone or a hand holder; the node itself when it has no twin.
Ref<Object> FindTwin(const Object& figure, Object& node);

}  // namespace zv
