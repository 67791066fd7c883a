// Turns a BodyPose into bone rotations: the spine shares out the twist, and two-bone IK places the limbs.

#include "content/clips/body_pose.h"

namespace zv::content {
namespace {

constexpr Vec3 kBallOfFoot{0, 0, 0.15f};
constexpr Vec3 kHeel{0, 0, -0.07f};
/// How much of the way to the hand a collarbone turns, which lends the arms some reach.
constexpr float kCollarGive = 0.16f;
/// A gripping left hand comes in from the side with its palm half up.
constexpr Vec3 kGripAngles{-15, 35, 40};

/// How thick the body is round the joints that may touch the floor.
constexpr std::pair<Bone, float> kPadding[] = {
    {Bone::Hips, 0.18f},     {Bone::Spine2, 0.2f},     {Bone::Head, 0.2f},          {Bone::HeadTop_End, 0.18f},
    {Bone::LeftLeg, 0.09f},  {Bone::RightLeg, 0.09f},  {Bone::LeftFoot, 0.09f},     {Bone::RightFoot, 0.09f},
    {Bone::LeftHand, 0.06f}, {Bone::RightHand, 0.06f}, {Bone::LeftToeBase, 0.035f}, {Bone::RightToeBase, 0.035f}};

/// The skeleton in the figure's space, turned bone by bone from the hips outward.
class Skeleton {
public:
    explicit Skeleton(Vec3 hips) : hips_(hips) {}

    Quat& operator[](Bone bone) { return rotations_[static_cast<int>(bone)]; }
    Quat operator[](Bone bone) const { return rotations_[static_cast<int>(bone)]; }

    Vec3 Position(Bone bone) const {
        const Link& link = LinkOf(bone);
        return link.parent ? Position(*link.parent) + (*this)[*link.parent] * link.offset : hips_;
    }

    /// Bends the limb that ends in `end` so that it reaches the target, with its middle joint toward `bend`. In the
    /// bind pose that joint points along `bindBend`.
    void Reach(Bone end, Vec3 target, Vec3 bend, Vec3 bindBend) {
        const Bone lower = *LinkOf(end).parent;
        const Bone upper = *LinkOf(lower).parent;
        const float upperLength = Length(LinkOf(lower).offset);
        const float lowerLength = Length(LinkOf(end).offset);
        const Vec3 way = target - Position(upper);
        const float span = std::clamp(Length(way), 0.1f, (upperLength + lowerLength) * 0.999f);
        const Vec3 along = Normalized(way);
        const Vec3 aside = Normalized(ProjectOnPlane(bend, along));
        const float advance = (span * span + upperLength * upperLength - lowerLength * lowerLength) / (2 * span);
        const Vec3 middle =
            along * advance + aside * std::sqrt(std::max(upperLength * upperLength - advance * advance, 0.0f));

        const Quat unbind = Inverse(LookRotation(LinkOf(end).offset, bindBend));
        const auto pointing = [&](Vec3 direction) {
            return LookRotation(direction, Cross(Cross(along, aside), direction));
        };
        (*this)[upper] = pointing(middle) * unbind;
        (*this)[lower] = pointing(along * span - middle) * unbind;
    }

    void Tumble(Quat turn, Vec3 pivot, Vec3 shift) {
        hips_ = pivot + turn * (hips_ - pivot) + shift;
        for (Quat& rotation : rotations_) rotation = turn * rotation;
        float sunk = 0;
        for (const auto& [bone, padding] : kPadding) sunk = std::max(sunk, padding - Position(bone).y);
        hips_.y += sunk;
    }

    SolvedPose Local() const {
        SolvedPose solved{hips_, rotations_};
        for (int index = 1; index < kBoneCount; ++index) {
            solved.rotations[index] = Inverse((*this)[*LinkOf(static_cast<Bone>(index)).parent]) * rotations_[index];
        }
        return solved;
    }

private:
    struct Link {
        std::optional<Bone> parent;
        Vec3 offset;
    };

    static const Link& LinkOf(Bone bone) {
        static const auto kLinks = [] {
            std::array<Link, kBoneCount> links;
            for (int i = 0; i < kBoneCount; ++i) links[i] = {ParentOf(Bone(i)), BindOffset(Bone(i))};
            return links;
        }();
        return kLinks[static_cast<int>(bone)];
    }

    Vec3 hips_;
    std::array<Quat, kBoneCount> rotations_;
};

Skeleton PoseTrunk(const BodyPose& pose) {
    Skeleton body(pose.hips);
    body[Bone::Hips] = Euler(pose.hipsAngles);
    // Most of the twist is low in the spine, so the arms layer sits on a trunk that already faces the right way.
    body[Bone::Spine] = Euler(Lerp(pose.hipsAngles, pose.chestAngles, 0.42f * pose.waist));
    body[Bone::Spine1] = Euler(Lerp(pose.hipsAngles, pose.chestAngles, 0.8f * pose.waist));
    body[Bone::Spine2] = Euler(pose.chestAngles);
    body[Bone::Neck] = Euler(Lerp(pose.chestAngles, pose.headAngles, 0.45f));
    body[Bone::Head] = body[Bone::HeadTop_End] = Euler(pose.headAngles);
    return body;
}

void PoseLeg(Skeleton& body, Side side, const BodyPose& pose) {
    const FootPose& foot = pose.foot(side);
    const Bone ankle = OnSide(side, Bone::RightFoot);
    const Vec3 target = AnklePosition(foot);
    const Vec3 hinge = AngleAxis(Lerp(pose.hipsAngles.y, foot.yaw, 0.75f), kUp) * kRight;
    body.Reach(ankle, target, Cross(target - body.Position(OnSide(side, Bone::RightUpLeg)), hinge), kForward);
    body[ankle] = Euler(foot.pitch, foot.yaw, 0);

    const float offGround = Clamp01(foot.at.y / 0.08f);
    const float toePitch = foot.pitch > 0 ? std::max(foot.pitch * offGround, foot.pitch - 55) : foot.pitch;
    body[OnSide(side, Bone::RightToeBase)] = Euler(toePitch, foot.yaw, 0);
}

/// A hand in the figure's space.
struct HandGoal {
    Vec3 fist;
    Quat item;
    float firm;
    float elbow;
};

void PoseArm(Skeleton& body, Side side, const HandGoal& goal) {
    const Quat chest = body[Bone::Spine2];
    const Vec3 outward = kRight * SignOf(side);
    const Bone collar = OnSide(side, Bone::RightShoulder);
    const Vec3 toHand = Inverse(chest) * (goal.fist - body.Position(collar));
    // Shoulders shrug and roll forward readily, but hardly droop.
    const Vec3 give = Normalized(toHand) * Vec3(1, toHand.y > 0 ? 1.6f : 0.3f, 1.6f);
    body[collar] = chest * RotationBetween(outward, outward + give * kCollarGive);

    const Vec3 along = Normalized(goal.fist - body.Position(OnSide(side, Bone::RightArm)));
    const Vec3 fingers = Lerp(along, goal.item * kForward, goal.firm);
    const Vec3 natural = RotationBetween(outward, Inverse(chest) * along) * -kForward;
    const Vec3 bend = natural * 0.45f + kUp * (goal.elbow - 0.7f) + outward * (0.15f + goal.elbow * 0.5f);
    const Bone hand = OnSide(side, Bone::RightHand);
    body.Reach(hand, goal.fist - fingers * Length(HolderPosition(side)), chest * bend, -kForward);
    body[hand] = Slerp(body[OnSide(side, Bone::RightForeArm)], goal.item * Inverse(HolderRotation(side)), goal.firm);
    body[OnSide(side, Bone::RightHandIndex1)] = body[hand];
}

void PoseArms(Skeleton& body, const BodyPose& pose) {
    const Quat axes = Slerp(body[Bone::Spine2], Quat(), pose.steady);
    const auto goalOf = [&](const HandPose& hand) {
        return HandGoal{body.Position(Bone::Spine2) + axes * hand.at, axes * Euler(hand.angles), hand.firm, hand.elbow};
    };
    PoseArm(body, Side::Right, goalOf(pose.rightHand));

    const Quat gun = body[Bone::RightHand] * HolderRotation(Side::Right);
    const HandGoal free = goalOf(pose.leftHand);
    PoseArm(body, Side::Left,
            {Lerp(free.fist, body.Position(Bone::RightHandIndex1) + gun * pose.gripPoint, pose.grip),
             Slerp(free.item, gun * Euler(kGripAngles), pose.grip), Lerp(free.firm, 1.0f, pose.grip),
             Lerp(free.elbow, 0.0f, pose.grip)});
}

}  // namespace

Vec3 AnklePosition(const FootPose& foot) {
    static const Vec3 kAnkle = kUp * BindPosition(Bone::RightFoot).y;
    const Vec3 contact = foot.pitch > 0 ? kBallOfFoot : kHeel;
    return foot.at + AngleAxis(foot.yaw, kUp) * (contact + AngleAxis(foot.pitch, kRight) * (kAnkle - contact));
}

Vec3 ChestPosition(const BodyPose& pose) {
    return PoseTrunk(pose).Position(Bone::Spine2);
}

SolvedPose Solve(const BodyPose& pose) {
    Skeleton body = PoseTrunk(pose);
    PoseLeg(body, Side::Left, pose);
    PoseLeg(body, Side::Right, pose);
    PoseArms(body, pose);
    if (pose.tumble != Vec3() || pose.shift != Vec3()) body.Tumble(Euler(pose.tumble), pose.pivot, pose.shift);
    return body.Local();
}

}  // namespace zv::content
