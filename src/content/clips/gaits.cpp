#include "content/clips/gaits.h"

namespace zv::content {
namespace {

/// Slow clips need few frames; a foot that is down for a fifth of a second needs many.
constexpr float kIdleFramesPerSecond = 8;
constexpr float kFramesPerCycle = 24;

/// The hips turn toward a sideways movement, and away from it once it is more backward than forward.
float HipHeading(float heading) {
    static const Curve<float> kTurn{{-180, 0}, {-135, 32}, {-90, -42}, {-45, -26}, {0, 0},
                                    {45, 32},  {90, 62},   {135, -28}, {180, 0}};
    return kTurn.At(DeltaAngle(0, heading));
}

/// A foot's place along its line of travel, its height and its roll from heel to toe.
struct Footfall {
    float advance;
    float height;
    float pitch;
};

/// `stepping` is 1 going forward, and 0 going backward or sideways, which is done on the balls of the feet.
Footfall FootfallAt(const Gait& gait, float phase, float stepping) {
    const float stride = gait.speed * gait.seconds;
    const float reach = stride * gait.contact;
    // The body passes over a runner's foot early, and pushes off it for longer.
    const float front = reach * Lerp(0.54f, gait.contact < 0.4f ? 0.42f : 0.48f, stepping);
    const float pushPitch = 28 + 14 * gait.vigour;
    constexpr float kStrikePitch = -14;
    constexpr float kTiptoePitch = 18;
    if (phase < gait.contact) {
        const float t = phase / gait.contact;
        const float heelToToe =
            kStrikePitch * (1 - SmoothStep(t / 0.22f)) + pushPitch * Eased(Ease::InQuad, (t - 0.5f) / 0.5f);
        return {front - reach * t, 0, Lerp(kTiptoePitch * (1 - Bump(t, 0, 1)), heelToToe, stepping)};
    }
    const float t = (phase - gait.contact) / (1 - gait.contact);
    // The foot follows through after pushing off, and is already drawing back when it lands.
    const float carry = stride * (1 - gait.contact) * t * (1 - t) * ((1 - t) * Lerp(0.3f, 0.72f, stepping) - t * 0.55f);
    const float height = gait.lift * std::sin(kPi * std::pow(t, 0.78f));
    const float kick =
        Lerp(pushPitch, kStrikePitch, SmoothStep((t - 0.2f) / 0.7f)) + 30 * gait.vigour * Bump(t, 0, 0.6f);
    return {front - reach * (1 - SmoothStep(t)) - carry, std::max(height, 0.0f) * Lerp(0.65f, 1.0f, stepping),
            Lerp(kTiptoePitch, kick, stepping)};
}

FootPose PlaceFoot(const Gait& gait, Side side, float heading, float hipHeading, float phase) {
    const float stepping = Clamp01(std::cos(Radians(heading - hipHeading)));
    const Footfall fall = FootfallAt(gait, Repeat(phase + (side == Side::Left ? 0 : 0.5f), 1), stepping);
    const Vec3 home = AngleAxis(hipHeading, kUp) * kRight * (gait.width * SignOf(side));

    return {home + AngleAxis(heading, kUp) * kForward * fall.advance + kUp * fall.height, fall.pitch,
            hipHeading + 6 * SignOf(side)};
}

/// Lowers the hips until every foot near the ground is within reach.
void SinkToReach(BodyPose& pose) {
    static const float kLeg = 0.985f * Distance(BindPosition(Bone::RightUpLeg), BindPosition(Bone::RightFoot));
    for (const Side side : {Side::Left, Side::Right}) {
        const Vec3 socket = pose.hips + Euler(pose.hipsAngles) * BindOffset(OnSide(side, Bone::RightUpLeg));
        const Vec3 leg = socket - AnklePosition(pose.foot(side));
        const float excess = leg.y - std::sqrt(std::max(kLeg * kLeg - SquaredLength(Flat(leg)), 0.0f));
        pose.hips.y -= std::max(excess, 0.0f) * (1 - Clamp01(pose.foot(side).at.y / 0.04f));
    }
}

void SwingArms(BodyPose& pose, const Gait& gait, float swing) {
    const float bend = Clamp01(gait.vigour * 1.6f - 0.6f + gait.stoop / 40);
    for (const Side side : {Side::Left, Side::Right}) {
        const float ahead = swing * SignOf(side) * gait.vigour;
        const Vec3 hanging{0.38f, -0.42f + 0.1f * ahead * ahead, 0.04f + 0.44f * ahead};
        const Vec3 pumping{0.35f - 0.06f * ahead, -0.2f + 0.13f * ahead + 0.09f * ahead * ahead, 0.11f + 0.28f * ahead};
        pose.hand(side).at = Lerp(hanging, pumping, bend) * Vec3(SignOf(side), 1, 1);
    }
}

}  // namespace

BodyPose Stride(const Gait& gait, Hold hold, float heading, float phase) {
    const float hipHeading = HipHeading(heading) * gait.hipTurn;
    const Vec3 way = AngleAxis(heading, kUp) * kForward;
    // A runner is lowest with the weight on a foot, and a walker highest.
    const float dipPhase = gait.contact < 0.4f ? gait.contact * 0.5f : 0.04f;
    const auto bounce = [&](float lag) { return -Wave(phase - dipPhase, 2, lag - 0.25f); };
    const float onLeftFoot = Wave(phase - gait.contact * 0.5f, 1, -0.25f);
    const float leftLegAhead = Wave(phase, 1, -0.31f) * std::cos(Radians(heading - hipHeading));
    const float calm = IsAim(hold) ? 0.25f : IsGun(hold) ? 0.7f : 1;
    const float pitch = gait.stoop + gait.lean * way.z * (way.z > 0 ? 1 : 0.5f);
    const float roll = -gait.lean * 0.6f * way.x;

    BodyPose pose;
    pose.hips = Vec3(-0.018f * onLeftFoot, gait.hipHeight + gait.bounce * bounce(0), -0.003f * gait.stoop) +
                way * (0.003f * gait.lean);
    pose.hipsAngles = {pitch * 0.7f, hipHeading + 10 * gait.vigour * leftLegAhead, -3.5f * onLeftFoot};
    pose.chestAngles = {pitch - 2.5f * gait.vigour * calm * bounce(0.1f), -13 * gait.vigour * calm * leftLegAhead,
                        roll + 2.5f * calm * onLeftFoot};
    pose.headAngles = {pitch * 0.2f - 2 * gait.vigour * calm * bounce(0.2f), 0, roll * 0.4f};
    for (const Side side : {Side::Left, Side::Right})
        pose.foot(side) = PlaceFoot(gait, side, heading, hipHeading, phase);
    SinkToReach(pose);

    SwingArms(pose, gait, leftLegAhead);
    pose = Holding(pose, hold, gait.carry);
    // The gun is heavy: it lags behind the body, and an aimed one floats level.
    if (IsGun(hold)) pose.rightHand.at.y -= gait.bounce * 0.55f * bounce(IsAim(hold) ? 0 : -0.15f);
    if (IsGun(hold) && !IsAim(hold)) pose.rightHand.at.x -= 0.035f * gait.vigour * leftLegAhead;
    return pose;
}

ClipPtr GaitClip(const Gait& gait, Hold hold, float heading) {
    const Vec3 stride = AngleAxis(heading, kUp) * kForward * (gait.speed * gait.seconds);
    const auto performance = [&](float phase) { return Stride(gait, hold, heading, phase); };
    return Bake(gait.name, gait.seconds, performance, kFramesPerCycle / gait.seconds)
        .Loop()
        .Travel({{0, {}}, {gait.seconds, stride}})
        .Share();
}

ClipPtr IdleClip(Hold hold, Posture posture) {
    const auto performance = [&](float phase) {
        const float restless = IsAim(hold) ? 0.25f : 1;
        const float breaths = hold == Hold::Fists ? 6 : 3;
        BodyPose pose = Stance(hold, posture);
        pose.hips += Vec3(0.022f * restless * Wave(phase), 0.011f * Wave(phase, breaths), 0);
        pose.hipsAngles.z += 2 * restless * Wave(phase);
        pose.chestAngles += Vec3(-1.8f * Wave(phase, breaths, 0.12f), 0, -1.5f * Wave(phase, 1, 0.08f)) * restless;
        if (!IsAim(hold)) {
            const float glance = Clamp01(1.6f * Bump(phase, 0.15f, 0.5f)) - Clamp01(1.6f * Bump(phase, 0.58f, 0.9f));
            pose.headAngles += Vec3(1.5f * Wave(phase, breaths, 0.25f), -20 * glance, 2 * glance);
            pose.rightHand.at.y += 0.008f * Wave(phase, breaths, 0.2f);
            pose.leftHand.at.y += 0.008f * Wave(phase, breaths, 0.2f);
        }
        return pose;
    };
    return Bake("Idle", 6, performance, kIdleFramesPerSecond).Loop().Share();
}

ClipPtr ShuffleClip(Hold hold, Posture posture) {
    const auto performance = [&](float phase) {
        BodyPose pose = Stance(hold, posture);
        pose.leftFoot.at.y += 0.06f * Bump(phase, 0.5f, 1);
        pose.rightFoot.at.y += 0.06f * Bump(phase, 0, 0.5f);
        pose.hips.x -= 0.015f * Wave(phase);
        return pose;
    };
    return Bake("Shuffle", 0.4f, performance).Loop().Share();
}

}  // namespace zv::content
