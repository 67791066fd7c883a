/*
 * Finds the bones of a figure by name and exchanges left and right. FindBone turns an enumerator
 * into a name and searches the figure for it. FindTwin works on names alone, so it also serves
 * nodes that are not bones, while Twin counts along the enumerators and depends on their order.
 */
#include "engine/animation/humanoid.h"

#include "engine/core/object.h"

namespace zv {
namespace {

// Indexed by the enumerator, so both lists must keep the same order.
constexpr std::string_view kBoneNames[kBoneCount] = {
    "rig:Hips",        "rig:Spine",           "rig:Spine1",        "rig:Spine2",    "rig:Neck",
    "rig:Head",        "rig:HeadTop_End",     "rig:LeftShoulder",  "rig:LeftArm",   "rig:LeftForeArm",
    "rig:LeftHand",    "rig:LeftHandIndex1",  "rig:RightShoulder", "rig:RightArm",  "rig:RightForeArm",
    "rig:RightHand",   "rig:RightHandIndex1", "rig:LeftUpLeg",     "rig:LeftLeg",   "rig:LeftFoot",
    "rig:LeftToeBase", "rig:RightUpLeg",      "rig:RightLeg",      "rig:RightFoot", "rig:RightToeBase"};

}  // namespace

std::string_view BoneName(Bone bone) {
    return kBoneNames[static_cast<int>(bone)];
}

Bone Twin(Bone bone) {
    // Each right bone follows its left twin at a fixed distance, 5 for arms and 4 for legs:
    // LeftHand is 10 and RightHand 15.
    constexpr int kArmBones = static_cast<int>(Bone::RightShoulder) - static_cast<int>(Bone::LeftShoulder);
    constexpr int kLegBones = static_cast<int>(Bone::RightUpLeg) - static_cast<int>(Bone::LeftUpLeg);
    const int index = static_cast<int>(bone);
    // The ranges are tested from the top down, so each needs only its lower bound.
    if (bone >= Bone::RightUpLeg) return static_cast<Bone>(index - kLegBones);
    if (bone >= Bone::LeftUpLeg) return static_cast<Bone>(index + kLegBones);
    if (bone >= Bone::RightShoulder) return static_cast<Bone>(index - kArmBones);
    if (bone >= Bone::LeftShoulder) return static_cast<Bone>(index + kArmBones);
    return bone;
}

Ref<Object> FindBone(const Object& figure, Bone bone) {
    return figure.FindDescendant(BoneName(bone));
}

std::string MirroredName(std::string_view name) {
    constexpr std::string_view kLeftWord = "Left";
    constexpr std::string_view kRightWord = "Right";
    std::string mirrored(name);
    // Only the first match is replaced, and "Left" is looked for before "Right".
    if (const auto at = name.find(kLeftWord); at != name.npos)
        return mirrored.replace(at, kLeftWord.size(), kRightWord);
    if (const auto at = name.find(kRightWord); at != name.npos)
        return mirrored.replace(at, kRightWord.size(), kLeftWord);
    return mirrored;
}

Ref<Object> FindTwin(const Object& figure, Object& node) {
    const std::string name = MirroredName(node.name());
    // An unchanged name has no other side, which saves the search.
    const Ref<Object> twin = name == node.name() ? nullptr : figure.FindDescendant(name);
    return twin ? twin : Ref<Object>(node);
}

}  // namespace zv
