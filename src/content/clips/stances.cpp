/*
 * Composes the fighters' standing and crouching poses in two layers. The posture and hold first
 * choose the hips, trunk and feet, and the arms are then set on top. That order matters, as the
 * arms layer adds its own turn to the chest angles already there. The same hands can also go on
 * another pose of the legs.
 */
#include "content/clips/stances.h"

namespace zv::content {
namespace {

// At a `steady` of 1 the solver measures the hands along the figure's axes, so an aimed gun points
// ahead however far the chest turns; at 0 they follow the chest.
BodyPose Gripping(BodyPose pose, Hold hold, float chestTurn, float steady) {
    pose.chestAngles.y += chestTurn;
    pose.steady = steady;
    pose.grip = 1;
    pose.gripPoint = IsPistol(hold) ? kPistolLeftGrip : kLongGunLeftGrip;
    pose.leftHand.at = {-0.12f, -0.15f, 0.36f};
    return pose;
}

BodyPose Legs(Hold hold, Posture posture) {
    const BodyPose ease;
    // Tested first, so a crouch has the same legs whatever is held.
    if (posture == Posture::Crouched) {
        return ease.Hips({0.02f, 0.53f, -0.1f}, {18, 18, 0})
            .Chest(20)
            .Feet({{-0.2f, 0, 0.17f}, 0, -8}, {{0.19f, 0, -0.23f}, 38, 28});
    }
    if (hold == Hold::Empty) return ease.Chest(-2);
    if (IsAim(hold) || hold == Hold::Fists) {
        return ease.Hips({0, 0.81f, -0.02f}, {6, hold == Hold::PistolAim ? 16 : 28, 0})
            .Chest(9)
            .Feet({{-0.19f, 0, 0.17f}, 0, 4}, {{0.2f, 0, -0.18f}, 0, 42});
    }
    return ease.Hips({0, 0.85f, 0}, {2, 12, 0}).Chest(3).Feet({{-0.19f, 0, 0.09f}, 0, -8}, {{0.19f, 0, -0.09f}, 0, 26});
}

}  // namespace

// `carry` matters for the two guns held unaimed; the other holds ignore it.
BodyPose Holding(BodyPose pose, Hold hold, Carry carry) {
    switch (hold) {
        case Hold::Empty: return pose;
        case Hold::Fists:
            pose.chestAngles.y += 14;
            return pose.RightHand({{0.23f, 0.05f, 0.33f}, {-50, -18, 0}, 1}).LeftHand({{-0.23f, 0.1f, 0.38f}});
        case Hold::Pistol:
            if (carry == Carry::Up) return Gripping(pose, hold, 0, 0).Gun({0.15f, 0.02f, 0.38f}, {-58, -8, 0});
            return Gripping(pose, hold, 6, 0.4f).Gun({0.07f, -0.16f, 0.41f}, {carry == Carry::Ahead ? 0 : 32, -10, 0});
        case Hold::Rifle:
            if (carry == Carry::Up) return Gripping(pose, hold, 0, 0).Gun({0.15f, -0.17f, 0.32f}, {-40, -60, 0});
            if (carry == Carry::Ahead) return Gripping(pose, hold, 16, 0.4f).Gun({0.17f, -0.14f, 0.27f}, {-22, -24, 0});
            return Gripping(pose, hold, 12, 0.4f).Gun({0.17f, -0.14f, 0.28f}, {10, -44, 0});
        // An aimed gun is held wide of the head, where a camera behind the shoulder can see it.
        case Hold::PistolAim: return Gripping(pose, hold, 22, 1).Gun({0.24f, 0.11f, 0.5f}, {});
        // The roll comes from the pitch: 9 degrees standing gives 8.4, and 20 crouching gives 15.
        case Hold::RifleAim:
            // Leaning forward along the turned chest would put the head in front of the gun again.
            pose.chestAngles.z += pose.chestAngles.x * 0.6f + 3;
            pose = Gripping(pose, hold, 37, 1).Gun({0.25f, 0.02f, 0.29f}, {});
            pose.rightHand.elbow = 0.4f;
            return pose;
    }
    return pose;
}

BodyPose Stance(Hold hold, Posture posture) {
    return Holding(Legs(hold, posture), hold);
}

}  // namespace zv::content
