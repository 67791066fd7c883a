/*
 * Turns hand-written key poses into finished clips for jumps, falls, landings, rolls, climbs,
 * vaults and strikes. Key poses pass through `Through` to become a smooth performance; where keys
 * alone can't express a motion, a lambda then adds to it frame by frame. `Bake` samples the
 * result, `Travel` attaches root motion where the clip moves the body itself, and `Share` comes
 * last. Poses are relative to the moving root, so anything that must stay still in the world, such
 * as a planted foot or a hand on a ledge, has the root's position subtracted from it.
 */
#include "content/clips/athletic_clips.h"

#include "kit/motor/motor_settings.h"

namespace zv::content {
namespace {

// Shared by both strikes. `Lunge` also uses it to turn phases into the seconds its root curve is
// keyed in.
constexpr float kStrikeSeconds = 0.6f;
/// From the fighter to the edge being climbed, and how far the feet clear it.
constexpr float kLedgeDistance = 0.4f;
constexpr float kLedgeClearance = 0.06f;

/// Empty hands go where the move wants them; a gun stays in both.
BodyPose Carrying(const BodyPose& pose, Hold hold) {
    return IsGun(hold) ? Holding(pose, hold) : pose;
}

// The offsets are added to the stance, so its feet stay where they were and a blend between the
// two doesn't slide them. A gun pose is returned without `Hands`, because that would release the
// left hand's grip.
BodyPose Squat(Hold hold) {
    BodyPose pose = Stance(hold);
    pose.hips += Vec3(0, -0.26f, -0.07f);
    pose.hipsAngles.x += 16;
    pose.chestAngles.x += 22;
    pose.headAngles.x += 12;
    return IsGun(hold) ? pose : pose.Hands({{0.42f, -0.25f, 0.3f}});
}

/// Pulls a hand toward a point of the figure's space.
void Plant(BodyPose& pose, Side side, Vec3 point, float weight) {
    // Hands are stored in axes that turn with the chest at `steady` 0 and match the figure at
    // `steady` 1. The inverse takes the offset into those same axes, so the fist lands on the
    // point however far the chest leans. Hips and chest must be final before the call: changing
    // them afterwards carries the hand off the point.
    const Quat axes = Slerp(Euler(pose.chestAngles), Quat(), pose.steady);
    HandPose& hand = pose.hand(side);
    hand.at = Lerp(hand.at, Inverse(axes) * (point - ChestPosition(pose)), weight);
    hand.elbow = Lerp(hand.elbow, 0.6f, weight);
}

/// 0 outside the two phases and 1 for most of the time between them.
float Plateau(float phase, float from, float to) {
    // The factor pushes the bump past 1 from about 28% to 72% of the span, and the clamp in
    // `SmoothStep` flattens that part. With phases 0.05 and 0.8, the full weight lasts from about
    // 0.26 to 0.59.
    return SmoothStep(1.7f * Bump(phase, from, to));
}

/// The gun goes out to the side in one hand, which frees the other.
BodyPose OneHanded(Hold hold) {
    // Starts from a plain `BodyPose`, whose `grip` is 0, rather than from the stance. `Gun` writes
    // just the right hand, so the left one is free for `Plant` to move.
    const BodyPose pose = BodyPose().LeftHand({{-0.3f, 0.1f, 0.4f}});
    return IsGun(hold) ? pose.Gun({0.47f, 0.02f, 0.26f}, {-50, 25, 0}) : pose.RightHand({{0.45f, 0.05f, 0.3f}});
}

/// A strike steps in with the left foot and draws the right one up after it.
ClipPtr Lunge(std::string name, Hold hold, const BodyPose& windUp, const BodyPose& blow) {
    // Starts and ends in the plain stance, so a clip built here joins others that do the same. The
    // fourth key keeps 85% of the blow until 0.58, which lets the hit read before the body
    // recovers.
    constexpr float kStep = 0.4f;
    const BodyPose ready = Stance(hold);
    const Performance body =
        Through({{0, ready}, {0.22f, windUp}, {0.4f, blow}, {0.58f, Blend(blow, ready, 0.15f)}, {1, ready}});
    // Keyed in seconds, unlike the poses: the body moves from 0.09 s to 0.36 s.
    const Curve<Vec3> root{{0.15f * kStrikeSeconds, {}}, {0.6f * kStrikeSeconds, kForward * kStep, Ease::OutQuad}};
    const auto performance = [&](float phase) {
        BodyPose pose = body(phase);
        const auto step = [&](FootPose& foot, float from, float to) {
            // A foot's own step minus the root's travel, so a foot that isn't stepping stays put
            // in the world. At phase 0.6 the root has gone the full 0.4 but the right foot only
            // about 0.28, so it trails its ready spot by 0.12. By the end both terms are 0.4 and
            // cancel, which returns the feet to the stance.
            foot.at += kForward * (kStep * SmoothStep(InverseLerp(from, to, phase))) - root.At(phase * kStrikeSeconds);
            foot.at.y += 0.1f * Bump(phase, from, to);
        };
        step(pose.leftFoot, 0.1f, 0.38f);
        // The right foot starts to lift just as the left one lands.
        step(pose.rightFoot, 0.34f, 0.75f);
        // The heel rises from 0.15, well before the foot leaves at 0.34, so the back leg pushes
        // off the ball while still planted.
        pose.rightFoot.pitch += 35 * Bump(phase, 0.15f, 0.75f);
        return pose;
    };
    return Bake(std::move(name), kStrikeSeconds, performance).Travel(root).Share();
}

}  // namespace

// The last key is at 0.85, and `Through` holds it from there to the end, so the legs wait for the
// ground in the reaching pose.
ClipPtr JumpClip(Hold hold, Side leadingLeg) {
    const BodyPose air;
    std::vector<KeyPose> keys{{0, air.Hips({0, 0.74f, 0}, {14, 0, 0}).Chest(20).Hands({{0.38f, -0.36f, -0.18f}})},
                              {0.1f, air.Hips({0, 0.93f, 0})
                                         .Chest(-4)
                                         .Head(-10)
                                         .Feet({{-0.13f, 0.28f, 0.2f}, 25}, {{0.13f, 0, -0.24f}, 60})
                                         .RightHand({{0.33f, 0.36f, 0.36f}})
                                         .LeftHand({{-0.42f, -0.2f, -0.2f}})},
                              {0.42f, air.Hips({0, 0.92f, 0}, {8, 0, 0})
                                          .Chest(16)
                                          .Head(4)
                                          .Feet({{-0.16f, 0.48f, 0.26f}, 10, -10}, {{0.16f, 0.36f, -0.3f}, 75, 10})
                                          .Hands({{0.68f, 0.22f, 0.14f}})},
                              {0.85f, air.Hips({0, 0.88f, 0}, {4, 0, 0})
                                          .Chest(6)
                                          .Head(14)
                                          .Feet({{-0.17f, 0.06f, 0.2f}, -6, -10}, {{0.17f, 0.1f, -0.14f}, 34, 10})
                                          .Hands({{0.62f, 0.42f, 0.1f}})}};
    // The keys are written with the left leg leading. Mirroring has to come before `Carrying`:
    // done afterwards, it would swap the hands of a gun pose and drop its grip.
    for (KeyPose& key : keys) {
        if (leadingLeg == Side::Right) key.pose = key.pose.Mirrored();
        key.pose = Carrying(key.pose, hold);
    }
    // The gun is flung up with the leap and floats as the body drops.
    if (IsGun(hold)) {
        // These are the keys at 0.1 and 0.85. They are changed after the loop so that `Carrying`
        // doesn't replace the raised gun, while the keys at 0 and 0.42 keep the normal hold.
        for (const int key : {1, 3}) keys[key].pose = keys[key].pose.Gun({0.16f, 0.02f, 0.33f}, {-22, -42, 0});
    }
    return Bake("Jump", 1.15f, Through(keys)).Share();
}

// Each wave completes one whole cycle, so the last frame equals the first and the loop has no
// seam.
ClipPtr FallClip(Hold hold) {
    const auto performance = [&](float phase) {
        BodyPose pose = OneHanded(hold).Hips({0, 0.9f, 0}, {6, 0, 0}).Chest(8, 6 * Wave(phase)).Head(22);
        for (const Side side : {Side::Left, Side::Right}) {
            const float sign = SignOf(side);
            // The quarter-cycle lag against the forward swing makes the limbs circle instead of
            // moving along a line, and the sign puts left and right half a cycle apart. Foot
            // height runs between 0.06 and 0.30, and the hand on the same side sinks as its foot
            // rises.
            const float circle = Wave(phase, 1, 0.25f) * sign;
            pose.foot(side) = {{0.19f * sign, 0.18f + 0.12f * circle, 0.18f * sign * Wave(phase)}, 30, 12 * sign};
            // Only the position is replaced, so a gun keeps the angles `OneHanded` gave it.
            pose.hand(side).at = {0.66f * sign, 0.36f - 0.14f * circle, 0.1f - 0.16f * sign * Wave(phase)};
        }
        return pose;
    };
    return Bake("Fall", 0.55f, performance).Loop().Share();
}

// Begins 40% of the way into the squat because the legs are already giving at contact. The lowest
// point comes at 0.28 of 0.36 s, about 0.1 s in.
ClipPtr LandClip(Hold hold) {
    const BodyPose ready = Stance(hold);
    return Bake("Land", 0.36f, Through({{0, Blend(ready, Squat(hold), 0.4f)}, {0.28f, Squat(hold)}, {1, ready}}))
        .Share();
}

// The keys only fold and unfold the body; the turn itself is added per frame. The ball is held
// from 0.27 to 0.6, which covers the middle of that turn.
ClipPtr RollClip(Hold hold) {
    constexpr float kSeconds = 0.85f;
    BodyPose ball = BodyPose()
                        .Hips({0, 0.36f, -0.22f}, {35, 0, 0})
                        .Chest(88)
                        .Head(125)
                        .Feet({{-0.16f, 0.03f, -0.04f}, 35, -14}, {{0.16f, 0.03f, -0.04f}, 35, 14})
                        .Hands({{0.33f, -0.1f, 0.3f}});
    // `Hands` has already let go of the gun, so the left arm stays tucked while the right hand
    // holds it.
    if (IsGun(hold)) ball = ball.Gun({0.3f, -0.1f, 0.3f}, {0, -80, 0});
    BodyPose dive = Carrying(BodyPose()
                                 .Hips({0, 0.7f, 0.05f}, {42, 0, 0})
                                 .Chest(62)
                                 .Head(50)
                                 .Feet({{-0.14f, 0.06f, -0.12f}, 40}, {{0.14f, 0.02f, -0.42f}, 65})
                                 .Hands({{0.28f, 0.42f, 0.42f}}),
                             hold);
    const Performance body = Through({{0, Blend(Stance(hold), Squat(hold), 0.6f)},
                                      {0.13f, dive},
                                      {0.27f, ball},
                                      {0.6f, ball},
                                      {0.78f, Blend(Squat(hold), Stance(hold, Posture::Crouched), 0.6f)},
                                      {1, Stance(hold)}});
    const auto performance = [&](float phase) {
        const float t = InverseLerp(0.1f, 0.76f, phase);
        // Mixing 40% linear with 60% eased progress keeps some speed at both ends of the turn. A
        // quarter of the way through, progress is about 0.19, or 70 degrees. It finishes at a full
        // 360, which is upright again, so the closing poses need no correction.
        BodyPose pose = body(phase).Tumble({360 * Lerp(t, SmoothStep(t), 0.6f), 0, 0}, {});
        // Near the middle of the curled body. The default pivot, at standing hip height, would
        // swing the ball around a point far above it.
        pose.pivot = {0, 0.42f, 0.12f};
        return pose;
    };
    // The extra frames suit the fast turn: 38 of them keep it to roughly 14 degrees a frame on
    // average.
    return Bake("Roll", kSeconds, performance, 45)
        .Travel({{0, {}}, {0.62f * kSeconds, {0, 0, 2.6f}}, {kSeconds, {0, 0, 3.4f}, Ease::OutQuad}})
        .Share();
}

ClipPtr ClimbClip(Hold hold, float height) {
    // Higher ledges take longer. For a height of 2 the clip lasts 1.1 s and the hang is 0.65 above
    // the start; low ledges still lift the body by at least 0.1.
    const float seconds = 0.7f + 0.2f * height;
    // The body hangs with its hands on the edge by a third of the way, and is up before its capsule turns solid again.
    const float hang = std::max(height - 1.35f, 0.1f);
    const float top = height + kLedgeClearance;
    // Up to the hang, then up and over, then forward. The final 0.75 puts the root 0.35 beyond the
    // edge, which is 0.4 away at the start.
    const Curve<Vec3> root{{0.1f * seconds, {}},
                           {0.32f * seconds, {0, hang, 0}, Ease::OutQuad},
                           {0.68f * seconds, {0, top, 0.3f}, Ease::InOutSine},
                           {0.95f * seconds, {0, top, 0.75f}, Ease::OutQuad}};
    const BodyPose free = OneHanded(hold);
    // Feet are relative to the rising root, so a negative height is a leg still dangling below it.
    // The head tilts up more for a higher ledge: 28 degrees for a height of 2.
    const Performance body = Through({
        {0, Stance(hold)},
        {0.1f, free.Hips({0, 0.7f, -0.06f}, {14, 0, 0}).Chest(16).Head(-14 * height)},
        {0.32f, free.Hips({0, 0.86f, -0.02f}, {8, 0, 0})
                    .Chest(14)
                    .Head(-10)
                    .Feet({{-0.15f, 0.36f, 0.14f}, 20}, {{0.14f, 0, -0.06f}, 50})},
        {0.52f, free.Hips({0, 0.56f, -0.06f}, {30, 0, -10})
                    .Chest(52)
                    .Head(15)
                    .Feet({{-0.26f, 0.2f, 0.1f}, 10, -25}, {{0.14f, -0.22f, -0.16f}, 55})},
        {0.72f, free.Hips({0, 0.48f, -0.06f}, {30, 0, 0})
                    .Chest(48)
                    .Head(12)
                    .Feet({{-0.2f, 0, 0.16f}, 0, -12}, {{0.17f, 0.06f, -0.22f}, 55, 10})},
        {1, Stance(hold)},
    });
    const auto performance = [&](float phase) {
        BodyPose pose = body(phase);
        // The edge as seen from the moving root. For a height of 2 it starts 2.05 up, is 1.4 up at
        // the hang, and ends about level with the feet, so the arms go from pulling to pushing.
        const Vec3 edge = Vec3(0, height + 0.05f, kLedgeDistance + 0.06f) - root.At(phase * seconds);
        Plant(pose, Side::Left, edge - kRight * 0.3f, Plateau(phase, 0.05f, 0.8f));
        // The right hand lets go a little before the left.
        Plant(pose, Side::Right, edge + kRight * 0.38f, Plateau(phase, 0.05f, 0.72f));
        return pose;
    };
    return Bake("Climb", seconds, performance).Travel(root).Share();
}

ClipPtr VaultClip(Hold hold, float height) {
    constexpr float kSeconds = 0.8f;
    // The scales come from the default settings, so the clip fits a wall only under a motor that
    // uses the same ones. Neither scale may be zero, since the root is divided by them.
    const Kelvro::VaultSettings motor;
    const Vec3 scale{1, motor.VerticalScale, motor.HorizontalScale};
    const float top = height + kLedgeClearance;
    // Height and advance have separate curves because their keys fall at different phases. The
    // height stays at the top from 0.45 to 0.55 while the body keeps moving forward.
    const Curve<float> rise{{0.08f, 0}, {0.45f, top, Ease::OutQuad}, {0.55f, top}, {1, 0, Ease::InQuad}};
    const Curve<float> advance{{0.08f, 0}, {0.3f, 0.25f}, {0.7f, 1.5f}, {1, 2, Ease::OutQuad}};
    const auto rootAt = [&](float phase) { return Vec3(0, rise.At(phase), advance.At(phase)); };

    const BodyPose free = OneHanded(hold);
    const Performance body = Through({
        {0, Blend(Stance(hold), Squat(hold), 0.5f)},
        {0.2f, free.Hips({0, 0.62f, -0.08f}, {24, 0, 8})
                   .Chest(42, 0, 14)
                   .Feet({{-0.1f, 0, -0.22f}, 50}, {{0.2f, 0.1f, -0.08f}, 30})},
        {0.42f, free.Hips({0.1f, 0.26f, 0}, {-10, 20, 38})
                    .Chest(22, 0, 36)
                    .Head(10, 0, 12)
                    .Feet({{0.4f, 0.06f, 0.38f}, 0, 30}, {{0.62f, 0.16f, 0.22f}, 10, 50})},
        {0.62f, free.Hips({0.06f, 0.42f, 0}, {-22, 10, 16})
                    .Chest(4, -10, 16)
                    .Head(16)
                    .Feet({{0, 0, 0.46f}, -10}, {{0.3f, 0.06f, 0.42f}, -5, 20})},
        {0.86f, free.Hips({0, 0.78f, -0.04f})
                    .Chest(10)
                    .Head(12)
                    .Feet({{-0.16f, 0, 0.16f}, 5}, {{0.18f, 0.04f, 0.02f}, 20, 16})},
        {1, Squat(hold)},
    });
    const auto performance = [&](float phase) {
        BodyPose pose = body(phase);
        // Uses the unscaled `rootAt`, which is the path the body really follows once the motor has
        // applied its scales. Subtracting the stored root instead would make the hand slide along
        // the wall.
        Plant(pose, Side::Left, Vec3(-0.34f, height + 0.06f, kLedgeDistance + 0.25f) - rootAt(phase),
              Plateau(phase, 0, 0.7f));
        return pose;
    };

    // Samples both curves into one: 26 keys, 0.032 s apart, the last exactly at the end.
    constexpr int kRootKeys = 25;
    Curve<Vec3> root;
    for (int key = 0; key <= kRootKeys; ++key) {
        const float phase = static_cast<float>(key) / kRootKeys;
        // Dividing here cancels the motor's multiplication, so the final advance of 2 is still 2
        // in the world.
        root.Add(phase * kSeconds, rootAt(phase) / scale);
    }
    return Bake("Vault", kSeconds, performance).Travel(root).Share();
}

// The chest swings from 52 to -32 degrees of yaw. With a gun only the right hand is set, so a left
// hand that grips it follows.
ClipPtr StrikeClip(Hold hold) {
    const BodyPose ready = Stance(hold);
    const BodyPose coiled = ready.Hips({0.03f, 0.79f, -0.08f}, {0, 38, 0}).Chest(-4, 52);
    const BodyPose unwound = ready.Hips({0, 0.74f, 0.08f}, {12, -10, 0}).Chest(20, -32).Head(6);
    if (IsGun(hold)) {
        return Lunge("Strike", hold, coiled.Gun({0.28f, 0.06f, 0.18f}, {-30, -40, 0}),
                     unwound.Gun({0.08f, 0.12f, 0.48f}, {-14, -85, 0}));
    }
    return Lunge("Strike", hold, coiled.RightHand({{0.42f, 0.42f, 0}, {-115, 0, -20}, 1, 0.6f}),
                 unwound.RightHand({{0.36f, 0.14f, 0.6f}, {-8, 12, 0}, 1, 0.4f}).LeftHand({{-0.3f, -0.08f, 0.2f}}));
}

// Coils at -38 degrees, near where the first strike's swing ends, and swings back to 40, so the
// two read as one combination.
ClipPtr FollowUpClip(Hold hold) {
    const BodyPose ready = Stance(hold);
    const BodyPose coiled = ready.Hips({-0.02f, 0.72f, -0.03f}, {12, -8, 0}).Chest(22, -38);
    const BodyPose unwound = ready.Hips({0, 0.8f, 0.08f}, {4, 30, 0}).Chest(4, 40).Head(-4);
    if (IsGun(hold)) {
        return Lunge("FollowUp", hold, coiled.Gun({0.08f, -0.14f, 0.3f}, {10, -70, 0}),
                     unwound.Gun({0.14f, 0.1f, 0.42f}, {-14, -22, 0}));
    }
    return Lunge("FollowUp", hold, coiled.RightHand({{-0.06f, 0.04f, 0.34f}, {-20, -85, 0}, 1, 0.7f}),
                 unwound.RightHand({{0.36f, 0.2f, 0.6f}, {-12, 15, 0}, 1, 0.6f}).LeftHand({{-0.4f, -0.14f, 0.12f}}));
}

}  // namespace zv::content
