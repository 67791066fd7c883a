/*
 * Provides the chained verbs that build poses, and their mirror image. A verb works on a copy, so
 * one base pose can branch into several keys without being disturbed. Hand verbs also decide
 * whether the left hand keeps its grip, which makes their order matter.
 */
#include "content/clips/body_pose.h"

namespace zv::content {
namespace {

template <class T>
BodyPose With(BodyPose pose, T BodyPose::*field, T value) {
    pose.*field = value;
    return pose;
}

Vec3 MirroredPoint(Vec3 point) {
    return point * Vec3(-1, 1, 1);
}

Vec3 MirroredAngles(Vec3 angles) {
    // A reflection across the body's middle plane keeps pitch but reverses yaw and roll.
    return angles * Vec3(1, -1, -1);
}

FootPose MirroredFoot(const FootPose& foot) {
    return {MirroredPoint(foot.at), foot.pitch, -foot.yaw};
}

HandPose MirroredHand(const HandPose& hand) {
    return {MirroredPoint(hand.at), MirroredAngles(hand.angles), hand.firm, hand.elbow};
}

}  // namespace

BodyPose BodyPose::Hips(Vec3 at, Vec3 angles) const {
    return With(With(*this, &BodyPose::hips, at), &BodyPose::hipsAngles, angles);
}

BodyPose BodyPose::Chest(float pitch, float yaw, float roll) const {
    return With(*this, &BodyPose::chestAngles, {pitch, yaw, roll});
}

BodyPose BodyPose::Head(float pitch, float yaw, float roll) const {
    return With(*this, &BodyPose::headAngles, {pitch, yaw, roll});
}

BodyPose BodyPose::Feet(FootPose left, FootPose right) const {
    return With(With(*this, &BodyPose::leftFoot, left), &BodyPose::rightFoot, right);
}

BodyPose BodyPose::LeftHand(HandPose hand) const {
    // Clearing `grip` is what makes the given position count; otherwise the fist would stay on the
    // gun.
    return With(With(*this, &BodyPose::leftHand, hand), &BodyPose::grip, 0.0f);
}

BodyPose BodyPose::RightHand(HandPose hand) const {
    return With(*this, &BodyPose::rightHand, hand);
}

BodyPose BodyPose::Hands(HandPose right) const {
    return RightHand(right).LeftHand(MirroredHand(right));
}

BodyPose BodyPose::Gun(Vec3 at, Vec3 angles) const {
    // Firm, so the gun follows `angles` rather than the forearm. `grip` is left alone.
    return RightHand({at, angles, 1, 0.15f});
}

BodyPose BodyPose::Tumble(Vec3 angles, Vec3 by) const {
    return With(With(*this, &BodyPose::tumble, angles), &BodyPose::shift, by);
}

BodyPose BodyPose::Mirrored() const {
    // Limbs are read from the unchanged original, so the swap needs no temporaries. `LeftHand`
    // leaves `grip` at 0, so a gun hold must be applied after mirroring.
    BodyPose mirrored = Feet(MirroredFoot(rightFoot), MirroredFoot(leftFoot))
                            .RightHand(MirroredHand(leftHand))
                            .LeftHand(MirroredHand(rightHand));
    for (Vec3* point : {&mirrored.hips, &mirrored.pivot, &mirrored.shift}) *point = MirroredPoint(*point);
    for (Vec3* angles : {&mirrored.hipsAngles, &mirrored.chestAngles, &mirrored.headAngles, &mirrored.tumble}) {
        *angles = MirroredAngles(*angles);
    }
    return mirrored;
}

}  // namespace zv::content
