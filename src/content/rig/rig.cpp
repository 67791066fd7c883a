/*
 * Derives the fighters' skeleton from a table of joints in the figure's space. Parents, positions
 * and offsets are all looked up through one function, which mirrors the right side for the left,
 * and building turns the offsets into a tree of objects. The hand holders and the sight come last,
 * since they hang from finished bones.
 */
#include "content/rig/rig.h"

#include "engine/core/object.h"

namespace zv::content {
namespace {

struct Joint {
    Bone bone;
    std::optional<Bone> parent;
    Vec3 position;
};

// The middle and the right side; the left is its mirror image.
const Joint kJoints[] = {
    {Bone::Hips, std::nullopt, {0, 0.90f, 0}},
    {Bone::Spine, Bone::Hips, {0, 0.99f, 0}},
    {Bone::Spine1, Bone::Spine, {0, 1.11f, 0}},
    {Bone::Spine2, Bone::Spine1, {0, 1.25f, 0}},
    {Bone::Neck, Bone::Spine2, {0, 1.45f, 0}},
    {Bone::Head, Bone::Neck, {0, 1.53f, 0}},
    {Bone::HeadTop_End, Bone::Head, {0, kFighterHeight, 0}},
    {Bone::RightShoulder, Bone::Spine2, {0.07f, 1.39f, 0}},
    {Bone::RightArm, Bone::RightShoulder, {0.26f, 1.39f, 0}},
    {Bone::RightForeArm, Bone::RightArm, {0.55f, 1.39f, 0}},
    {Bone::RightHand, Bone::RightForeArm, {0.82f, 1.39f, 0}},
    {Bone::RightHandIndex1, Bone::RightHand, {0.91f, 1.39f, 0}},
    {Bone::RightUpLeg, Bone::Hips, {0.125f, 0.85f, 0}},
    {Bone::RightLeg, Bone::RightUpLeg, {0.125f, 0.485f, 0}},
    {Bone::RightFoot, Bone::RightLeg, {0.125f, 0.12f, 0}},
    {Bone::RightToeBase, Bone::RightFoot, {0.125f, 0.04f, 0.15f}},
};

constexpr Vec3 kSightOffset{0, 0.17f, 0.18f};

// A bone missing from the table is answered by its twin, with x negated and the parent twinned as
// well: the left arm gets (-0.26, 1.39, 0) and the left shoulder. So each bone or its twin must be
// listed, and `Twin` must return a middle bone such as `Spine2` itself.
Joint JointOf(Bone bone) {
    const auto found = std::ranges::find(kJoints, bone, &Joint::bone);
    if (found != std::end(kJoints)) return *found;
    const Joint right = JointOf(Twin(bone));
    return {bone, Twin(*right.parent), right.position * Vec3(-1, 1, 1)};
}

Ref<Object> AddHolder(const Rig& rig, Side side, std::string name) {
    const Ref<Object> holder = NewObject(std::move(name), rig[OnSide(side, Bone::RightHand)], HolderPosition(side));
    holder->SetLocalRotation(HolderRotation(side));
    return holder;
}

}  // namespace

Vec3 BindPosition(Bone bone) {
    return JointOf(bone).position;
}

std::optional<Bone> ParentOf(Bone bone) {
    return JointOf(bone).parent;
}

// A difference of positions is enough because no bone is turned in the bind pose: the right hand
// gets 0.82 - 0.55 = 0.27 along x.
Vec3 BindOffset(Bone bone) {
    const Joint joint = JointOf(bone);
    return joint.parent ? joint.position - BindPosition(*joint.parent) : joint.position;
}

Vec3 HolderPosition(Side side) {
    return BindOffset(OnSide(side, Bone::RightHandIndex1));
}

Quat HolderRotation(Side side) {
    // The item's +z runs outwards along the arm and its +y towards the figure's front, where the
    // thumbs are.
    return LookRotation(kRight * SignOf(side), kForward);
}

Rig BuildRig(Object& figure) {
    Rig rig;
    // A parent has to come before its children in `Bone`, because its object is read from the rig
    // being filled.
    for (int index = 0; index < kBoneCount; ++index) {
        const auto bone = static_cast<Bone>(index);
        const std::optional<Bone> parent = ParentOf(bone);
        rig.bones[index] = NewObject(std::string(BoneName(bone)), parent ? rig[*parent] : figure, BindOffset(bone));
    }
    rig.leftHolder = AddHolder(rig, Side::Left, "LeftHandHolder");
    rig.rightHolder = AddHolder(rig, Side::Right, "RightHandHolder");
    rig.sight = NewObject("Sight", rig[Bone::Head], kSightOffset);
    return rig;
}

}  // namespace zv::content
