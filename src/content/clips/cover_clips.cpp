/*
 * Makes the clips for a fighter in cover: looping waits behind low and tall walls, half-turns out
 * to aim and back, and a sidestep. `BackToWall` supplies both the tall wait and the wall end of
 * the turns, so they meet in the same pose for a given hold. The side faced becomes a sign that
 * steers yaw, lean and sideways shift.
 */
#include "content/clips/cover_clips.h"

namespace zv::content {
namespace {

// At this slow pace 12 frames a second are enough, giving 54 frames in the loop.
constexpr float kWaitSeconds = 4.5f;
constexpr float kWaitFramesPerSecond = 12;
constexpr float kStepSeconds = 0.4f;

/// Facing the right end, a kneeling fighter has the wall on the left, and one with the back to it has that end there.
float TowardDanger(Side facing) {
    return -SignOf(facing);
}

BodyPose BackToWall(Hold hold, Side facing) {
    const float way = TowardDanger(facing);
    return Holding(BodyPose()
                       .Hips({0.02f * way, 0.8f, -0.06f}, {-4, 8 * way, 0})
                       .Chest(-3, 10 * way, -3 * way)
                       .Head(0, 55 * way)
                       .Feet({{-0.23f, 0, 0.08f}, 0, -24}, {{0.23f, 0, 0.08f}, 0, 24}),
                   hold, Carry::Up);
}

// The wall end of a turn uses this lowered hold, while its open end uses the aiming one.
Hold Lowered(Hold aim) {
    return IsPistol(aim) ? Hold::Pistol : Hold::Rifle;
}

ClipPtr Waiting(std::string name, const BodyPose& hidden, const BodyPose& peeking) {
    const Performance peek = Through({{0.42f, hidden}, {0.54f, peeking}, {0.72f, peeking}, {0.8f, hidden}});
    const auto performance = [&](float phase) {
        BodyPose pose = peek(phase);
        pose.hips.y += 0.008f * Wave(phase, 3);
        pose.chestAngles.x -= 1.8f * Wave(phase, 3, 0.12f);
        return pose;
    };
    return Bake(std::move(name), kWaitSeconds, performance, kWaitFramesPerSecond).Loop().Share();
}

/// Two steps from one pose to the other, dipping between them.
AnimationClip Pivot(std::string name, const BodyPose& from, const BodyPose& to, float arrival) {
    // `arrival` is the phase at which the blend is complete. The dip and foot lifts are zero at
    // both ends, so the clip begins and finishes exactly on the given poses.
    return Bake(std::move(name), kStepSeconds, [&](float phase) {
        BodyPose pose = Blend(from, to, SmoothStep(phase / arrival));
        pose.hips.y -= 0.05f * Bump(phase, 0, 1);
        pose.leftFoot.at.y += 0.11f * Bump(phase, 0, 0.5f);
        pose.rightFoot.at.y += 0.11f * Bump(phase, 0.3f, 0.85f);
        return pose;
    });
}

}  // namespace

ClipPtr LowCoverClip(Hold hold, Side facing) {
    const float way = TowardDanger(facing);
    BodyPose kneeling = BodyPose()
                            .Hips({0, 0.34f, -0.26f}, {42, 6, 0})
                            .Chest(66)
                            .Head(34, 14 * way)
                            .Feet({{-0.21f, 0, 0.16f}, 0, -16}, {{0.17f, 0, -0.44f}, 66, 8});
    if (facing == Side::Left) kneeling = kneeling.Mirrored();
    // Built after any mirroring, so the peek takes its side from `way` alone. It keeps the
    // kneeling feet, which stay planted as the hips rise.
    BodyPose peeking =
        kneeling.Hips(kneeling.hips + Vec3(0, 0.08f, 0.08f), {22, 0, 0}).Chest(30, 14 * way).Head(-6, 66 * way);

    return Waiting("LowCover", Holding(kneeling, hold, Carry::Ahead), Holding(peeking, hold, Carry::Ahead));
}

ClipPtr TallCoverClip(Hold hold, Side facing) {
    const float way = TowardDanger(facing);
    const BodyPose hidden = BackToWall(hold, facing);
    return Waiting("TallCover", hidden,
                   hidden.Hips({0.1f * way, 0.77f, -0.04f}, {0, 16 * way, -5 * way})
                       .Chest(2, 30 * way, -15 * way)
                       .Head(0, 100 * way, -6 * way));
}

// The body has turned by 0.19 s, while the pose settles at 0.26 s.
ClipPtr SwingOutClip(Hold aim, Side facing) {
    // The turn is over by half way, when the motor starts to aim.
    return Pivot("SwingOut", BackToWall(Lowered(aim), facing), Stance(aim), 0.65f)
        .Travel({}, {{0, 0}, {kStepSeconds * 0.48f, 180 * TowardDanger(facing), Ease::InOutSine}})
        .Share();
}

// Reverses the sign of the swing out, so it turns back the way it came and the two cancel.
ClipPtr SwingBackClip(Hold aim, Side facing) {
    return Pivot("SwingBack", Stance(aim), BackToWall(Lowered(aim), facing), 0.75f)
        .Travel({}, {{0, 0}, {kStepSeconds * 0.72f, -180 * TowardDanger(facing), Ease::InOutSine}})
        .Share();
}

ClipPtr CoverStepClip(Hold aim, Posture posture, float heading) {
    // A crouched step borrows the sneaking gait but moves at the sidle's speed. Its duration is
    // set to the clip's, so one stride fills it.
    Gait step = posture == Posture::Crouched ? kSneak : kSidle;
    step.seconds = kStepSeconds;
    step.speed = kSidle.speed;
    const auto performance = [&](float phase) {
        // The weight is zero at both ends, so the step leaves from and returns to the stance. It
        // reaches the full stride a quarter of the way in.
        return Blend(Stance(aim, posture), Stride(step, aim, heading, phase), 2 * Bump(phase, 0, 1));
    };
    return Bake("CoverStep", kStepSeconds, performance).Share();
}

}  // namespace zv::content
