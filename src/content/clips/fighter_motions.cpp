/*
 * Builds the blends that the fighters' controller uses as the motions of its states. The By
 * functions take a function that makes a motion for one hold, posture or side, call it at once for
 * the cases they cover, and join the results along a parameter. What they return is again a
 * motion, so they nest: Locomotion blends by posture, then by speed, then by direction.
 */
#include "content/clips/fighter_motions.h"

#include "content/clips/athletic_clips.h"
#include "content/clips/cover_clips.h"
#include "content/clips/hit_clips.h"

namespace zv::content {
namespace {

// The values of "MovementSpeed".
constexpr float kWalking = 0.5f;
constexpr float kRunning = 1;
constexpr float kSprinting = 2;

// The two gun motions come ready made, so the caller decides whether aiming plays a part. The
// shield borrows the pistol's motion and the blade that of the fists.
Motion WithGuns(const MotionFor& motion, const Motion& pistol, const Motion& rifle) {
    const Motion fists = motion(Hold::Fists);
    // The body values are unarmed, pistol, long gun, pistol and shield, fists, blade.
    return Motion::Mix({{"BodyValue0", motion(Hold::Empty)},
                        {"BodyValue1", pistol},
                        {"BodyValue2", rifle},
                        {"BodyValue3", pistol},
                        {"BodyValue4", fists},
                        {"BodyValue5", fists}});
}

Motion AllRound(const Gait& gait, Hold hold, const Motion& still, int directions = 8) {
    // Spokes are spread evenly from straight ahead: 4 directions give 0, 90, 180 and 270. The
    // wheel is told no angles, so their order counts.
    std::vector<Motion> spokes;
    for (int i = 0; i < directions; ++i) {
        spokes.emplace_back(GaitClip(gait, hold, 360 * static_cast<float>(i) / static_cast<float>(directions)));
    }
    return Motion::Wheel("MovementX", "MovementZ", still, std::move(spokes));
}

Motion OnTheSpot(const Motion& idle, Hold hold, Posture posture) {
    constexpr float kFullStepDegrees = 25;
    const Motion shuffle = Motion::Ambient(ShuffleClip(hold, posture));
    const auto turning = [&](const char* angle, const Motion& still) {
        return Motion::Line(angle, {{-kFullStepDegrees, shuffle}, {0, still}, {kFullStepDegrees, shuffle}});
    };
    // Either angle is enough to move the feet: at a "Rotation" of 25 the shuffle is complete
    // whatever the other says, and at 0 "SmoothRotation" decides alone.
    return turning("Rotation", turning("SmoothRotation", idle));
}

Motion Along(const Gait& gait, Hold hold, ClipPtr (*waiting)(Hold, Side)) {
    const Motion still = BySide("CoverDirection", [&](Side side) { return Motion::Ambient(waiting(hold, side)); });
    return Motion::Line("MovementSpeed", {{0, still}, {kWalking, AllRound(gait, hold, still, 4)}});
}

// A clip is made for each height and blended with its neighbour: 1.075 is half the 0.7 clip and
// half the 1.45 one. The heights are listed in rising order.
Motion ByHeight(Hold hold, ClipPtr (*clip)(Hold, float), std::initializer_list<float> heights) {
    std::vector<std::pair<float, Motion>> stops;
    for (const float height : heights) stops.emplace_back(height, clip(hold, height));
    return Motion::Line("ClimbHeight", std::move(stops));
}

}  // namespace

Motion ByWeapon(const MotionFor& motion) {
    return WithGuns(motion, motion(Hold::Pistol), motion(Hold::Rifle));
}

Motion ByWeaponAndAim(const MotionFor& motion) {
    const auto raised = [&](Hold low, Hold aim) {
        return Motion::Line("IdleToAim", {{0, motion(low)}, {1, motion(aim)}});
    };
    return WithGuns(motion, raised(Hold::Pistol, Hold::PistolAim), raised(Hold::Rifle, Hold::RifleAim));
}

Motion ByGun(Hold pistol, Hold rifle, const MotionFor& motion) {
    return Motion::Line("GunType", {{1, motion(pistol)}, {2, motion(rifle)}});
}

Motion ByPosture(const std::function<Motion(Posture)>& motion) {
    return Motion::Line("CrouchToStand", {{0, motion(Posture::Crouched)}, {1, motion(Posture::Upright)}});
}

Motion BySide(std::string parameter, const std::function<Motion(Side)>& motion) {
    // A value of 0 would be an even mix of both sides, so the parameter has to sit at -1 or 1.
    return Motion::Line(std::move(parameter), {{-1, motion(Side::Left)}, {1, motion(Side::Right)}});
}

Motion Locomotion(Hold hold) {
    const Motion idle = Motion::Ambient(IdleClip(hold));
    const Motion crouch = Motion::Ambient(IdleClip(hold, Posture::Crouched));
    // A sprinter turns to face the way, so four directions are plenty.
    const Motion sprint = AllRound(kSprint, hold, idle, 4);
    const Motion upright = Motion::Line("MovementSpeed", {{0, OnTheSpot(idle, hold, Posture::Upright)},
                                                          {kWalking, AllRound(kWalk, hold, idle)},
                                                          {kRunning, AllRound(kRun, hold, idle)},
                                                          {kSprinting, sprint}});
    // There is no crouched run: at a speed of 1 the blend is two thirds sneak and one third
    // sprint, since 1 lies a third of the way from 0.5 to 2.
    const Motion crouched = Motion::Line("MovementSpeed", {{0, OnTheSpot(crouch, hold, Posture::Crouched)},
                                                           {kWalking, AllRound(kSneak, hold, crouch)},
                                                           {kSprinting, sprint}});
    return ByPosture([&](Posture posture) { return posture == Posture::Upright ? upright : crouched; });
}

Motion InCover(Hold hold) {
    return Motion::Line("CoverHeight",
                        {{0, Along(kDuckWalk, hold, LowCoverClip)}, {1, Along(kSidle, hold, TallCoverClip)}});
}

Motion Flinching(Hold hold) {
    return ByPosture([&](Posture posture) {
        std::vector<std::pair<float, Motion>> stops;
        for (const float from : {-180.0f, -90.0f, 0.0f, 90.0f})
            stops.emplace_back(from, FlinchClip(hold, posture, from));
        // The angles -180 and 180 are the same direction, so the first clip also closes the
        // circle. A hit from 135 is then half the clip for 90 and half that one.
        stops.emplace_back(180, Motion(stops.front().second));
        return Motion::Line("GetHitAngle", std::move(stops));
    });
}

Motion Climbing(Hold hold) {
    return ByHeight(hold, ClimbClip, {0.7f, 1.45f, 3.1f});
}

Motion Vaulting(Hold hold) {
    return ByHeight(hold, VaultClip, {0.7f, 1.1f});
}

}  // namespace zv::content
