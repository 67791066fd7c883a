/*
 * Builds the clips for arm actions such as drawing, loading, pumping and throwing. Each starts
 * from a Stance for the hold, changes some joints, and lists poses as keys whose times are
 * fractions of the clip, from 0 to 1. Through turns the keys into a performance over that phase,
 * and Bake makes it a clip of the given seconds. Nearly all go through BakeArms, which drops the
 * waist bend; the pump clip is baked directly and handed back unshared.
 */
#include "content/clips/arm_clips.h"

namespace zv::content {
namespace {

const HandPose kAtBelt{{-0.33f, -0.34f, -0.08f}, {}, 0, 0.5f};

/// Long guns live on the back and everything else on the hip.
BodyPose AtHolster(Hold hold) {
    // The left hand rests in the same place for both holsters; only the right hand, chest and head
    // differ.
    const BodyPose pose = Stance(hold).LeftHand({{-0.36f, -0.25f, 0.24f}});
    if (hold == Hold::Rifle) {
        return pose.Chest(-4, 34, 8).Head(4, 20).RightHand({{0.4f, 0.44f, -0.06f}, {-150, 10, 0}, 1, 0.5f});
    }
    return pose.Chest(8, 26, -8).Head(14, 18).RightHand({{0.38f, -0.32f, -0.06f}, {85, 0, 0}, 1, 0.4f});
}

/// Half way between the holster and the hold, swung wide of the head.
BodyPose Drawn(Hold hold) {
    // The blend supplies the body, and the gun's place is then set outright for each kind of hold.
    const BodyPose pose = Blend(AtHolster(hold), Stance(hold), 0.45f);
    return hold == Hold::Rifle ? pose.Gun({0.38f, 0.2f, 0.32f}, {-60, -8, 0})
                               : pose.Gun({0.33f, -0.1f, 0.3f}, {10, 0, 0});
}

/// The gun is tipped toward the left hand, under the eyes.
BodyPose Loading(Hold hold) {
    return Stance(hold).Chest(3, 14).Head(12, 4).Gun({0.16f, -0.2f, 0.38f}, {-14, -24, 22});
}

BodyPose GrenadeReady() {
    return Stance(Hold::Pistol)
        .Chest(-2, 36)
        .Head(-4)
        .RightHand({{0.5f, 0.3f, 0.1f}, {}, 0, 0.5f})
        .LeftHand({{-0.42f, 0.06f, 0.42f}});
}

Performance ForHand(Side hand, Performance rightHanded) {
    if (hand == Side::Right) return rightHanded;
    // Left-handed clips are the right-handed ones mirrored pose by pose, so a motion is written
    // once. The performance is captured by value because the lambda outlives this call's
    // parameter.
    return [rightHanded](float phase) { return rightHanded(phase).Mirrored(); };
}

/// The arms layer does not reach the waist, so whatever bend was put there would be lost.
AnimationClip BakeArms(std::string name, float seconds, const Performance& performance) {
    // The performance is captured by reference, so Bake has to finish its sampling before it
    // returns.
    return Bake(std::move(name), seconds, [&](float phase) {
        BodyPose pose = performance(phase);
        pose.waist = 0;
        return pose;
    });
}

ClipPtr Held(std::string name, const BodyPose& pose) {
    // The phase is ignored and the pose never changes, so the 0.6 seconds set the clip's length
    // and not its look.
    return BakeArms(std::move(name), 0.6f, [&](float) { return pose; }).Share();
}

}  // namespace

ClipPtr EquipClip(Hold hold) {
    BodyPose caught = Stance(hold);
    // The hand sinks a little and the chest dips by 6 just before the end, so the weapon seems to
    // have weight when it settles into the stance.
    caught.rightHand.at.y -= 0.04f;
    caught.chestAngles.x += 6;
    // The holster pose appears twice to hold the hand still there: from 0.36 to 0.5 of 0.6
    // seconds, or about 0.22 to 0.3 seconds in.
    return BakeArms("Equip", 0.6f,
                    Through({{0, Drawn(hold)},
                             {0.36f, AtHolster(hold)},
                             {0.5f, AtHolster(hold)},
                             {0.68f, Drawn(hold)},
                             {0.86f, caught},
                             {1, Stance(hold)}}))
        .Share();
}

ClipPtr UnequipClip(Hold hold) {
    // Ends with empty hands whatever was held, and reaches the holster at 0.6 of 0.45 seconds,
    // which is 0.27.
    return BakeArms(
               "Unequip", 0.45f,
               Through({{0, Stance(hold)}, {0.3f, Drawn(hold)}, {0.6f, AtHolster(hold)}, {1, Stance(Hold::Empty)}}))
        .Share();
}

ClipPtr RefillClip(Hold hold) {
    const BodyPose loading = Loading(hold);
    // Only the height of the left hand varies between the pouring poses, so the motion stays in
    // line above the gun.
    const auto pouring = [&](float height) {
        return loading.LeftHand({{0.04f, height, 0.4f}, {10, 70, -70}, 1, 0.8f});
    };
    // The gun is pushed down by 0.03 as the hand drops to 0.06, so each pour seems to strike it.
    const BodyPose jolted = pouring(0.06f).Gun(loading.rightHand.at - kUp * 0.03f, loading.rightHand.angles);
    // The left hand pauses at the belt between 0.17 and 0.23, then pours twice: from 0.19 down to
    // 0.06, and from 0.17 down to 0.06. The jolts fall at 0.7 and about 0.9 seconds.
    return BakeArms("Refill", 1.4f,
                    Through({{0, Stance(hold)},
                             {0.17f, loading.Chest(8, -14, 6).LeftHand(kAtBelt)},
                             {0.23f, loading.Chest(8, -14, 6).LeftHand(kAtBelt)},
                             {0.33f, loading.LeftHand({{-0.36f, 0.06f, 0.36f}, {}, 0, 0.5f})},
                             {0.42f, pouring(0.19f)},
                             {0.5f, jolted},
                             {0.57f, pouring(0.17f)},
                             {0.64f, jolted},
                             {0.77f, loading.Chest(0, -8).Head(6).LeftHand({{-0.66f, 0.2f, 0.24f}, {}, 0, 0.4f})},
                             {0.93f, Stance(hold)}}))
        .Share();
}

ClipPtr LoadBallClip(Hold hold) {
    const BodyPose feeding = Loading(hold).LeftHand({{0.05f, 0.06f, 0.39f}, {10, 70, -70}, 1, 0.6f});
    // Begins and ends on the same pose, not on the stance, so that it can be repeated ball after
    // ball without a jump.
    return BakeArms("LoadBall", 0.5f,
                    Through({{0, feeding},
                             {0.35f, Loading(hold).LeftHand({{-0.28f, -0.3f, 0.18f}, {}, 0, 0.4f})},
                             {0.68f, feeding.LeftHand({{-0.08f, 0.15f, 0.43f}, {10, 70, -70}, 1, 0.7f})},
                             {0.9f, feeding}}))
        .Share();
}

AnimationClip PumpClip(Hold aim, Posture posture) {
    const BodyPose ready = Stance(aim, posture);
    BodyPose racked = ready.Gun(ready.rightHand.at + Vec3(0, 0.02f, -0.03f), {-9, 0, 8});
    // The grip point goes back by 0.12 on top of the 0.03 that the whole gun moves, so the pump
    // slides along the gun and does not merely travel with it.
    racked.gripPoint.z -= 0.12f;
    // Keys must stay in order: kPumpBack between 0.1 and 0.5, and kPumpHome after 0.5. The racked
    // pose is held from kPumpBack to 0.5.
    return Bake("Pump", 0.42f, Through({{0.1f, ready}, {kPumpBack, racked}, {0.5f, racked}, {kPumpHome, ready}}));
}

ClipPtr ReadyGrenadeClip(Side hand) {
    const auto weighing = [](float phase) {
        BodyPose pose = GrenadeReady();
        // Only this small rise and fall moves. As the clip loops, the wave must end where it began
        // or the hand would jump.
        pose.rightHand.at.y += 0.025f * Wave(phase);
        return pose;
    };
    return BakeArms("ReadyGrenade", 0.9f, ForHand(hand, weighing)).Loop().Share();
}

ClipPtr ThrowClip(Side hand) {
    const BodyPose ready = GrenadeReady();
    // For the swing itself the free arm is drawn in from its raised place in the wind-up.
    const BodyPose tucked = ready.LeftHand({{-0.36f, -0.16f, 0.12f}});
    // Starts from the pose that ReadyGrenadeClip sways around, so the two join. The chest's second
    // angle goes from 36 to 58 for the wind-up, then through -20 to -34, which carries the arm
    // over and down. The wind-up peaks at 0.3 of 0.7 seconds, or 0.21.
    const Performance overarm = Through({
        {0, ready},
        {0.3f,
         ready.Chest(-20, 58, 8).RightHand({{0.62f, 0.42f, -0.08f}, {}, 0, 0.6f}).LeftHand({{-0.66f, 0.26f, 0.3f}})},
        {0.5f, tucked.Chest(12, -20, 12).RightHand({{0.44f, 0.66f, 0.26f}, {}, 0, 0.7f})},
        {0.68f, tucked.Chest(26, -34).Head(8).RightHand({{0.2f, -0.04f, 0.56f}, {}, 0, 0.4f})},
        {1, Stance(Hold::Empty)},
    });
    return BakeArms("Throw", 0.7f, ForHand(hand, overarm)).Share();
}

ClipPtr BlockClip() {
    return Held("Block", Stance(Hold::Fists).Chest(16, 6).Head(18).Hands({{0.16f, 0.3f, 0.38f}, {-45, -55, 0}, 1}));
}

ClipPtr PointToolClip() {
    return Held("PointTool", Stance(Hold::Empty).Chest(2, -10).Gun({0.28f, 0.1f, 0.52f}, {0, 10, 0}));
}

ClipPtr CallClip() {
    // Gun is used here to place the right hand, although the hold is empty.
    return Held("Call", Stance(Hold::Empty).Head(4, 0, -10).Gun({0.3f, 0.36f, 0.12f}, {-95, -15, 0}));
}

}  // namespace zv::content
