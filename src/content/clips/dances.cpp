/*
 * Bakes the victory loops and the sulking loop from whole-body poses. Some dances are key poses
 * for half a loop, which BothSides completes by mirroring; the others work out a pose for whatever
 * phase from 0 to 1 they are asked for. Bake turns either kind into a clip, which is then looped
 * and shared, so the last pose has to match the first.
 */
#include "content/clips/dances.h"

#include "content/clips/baking.h"

namespace zv::content {
namespace {

/// The first half of the loop, then its mirror image.
Performance BothSides(const std::vector<KeyPose>& half) {
    // Phases have to rise from 0 and stay below 0.5: keys at 0 and 0.25 become 0, 0.25, 0.5, 0.75
    // and 1. The closing key repeats the first pose, so `half` must not be empty.
    std::vector<KeyPose> keys = half;
    for (const KeyPose& key : half) keys.push_back({key.phase + 0.5f, key.pose.Mirrored()});
    keys.push_back({1, half.front().pose});
    return Through(keys);
}

BodyPose FeetApart(float width) {
    return BodyPose().Feet({{-width, 0, 0}, 0, -18}, {{width, 0, 0}, 0, 18});
}

HandPose OnLeftHip() {
    return {{-0.3f, -0.28f, 0.06f}, {}, 0, 0.9f};
}

// One jump fills half the loop, 0.8 of 1.6 seconds. `launch` serves twice, on the way up at 0.18 s
// and on the way down at 0.62 s, around the peak at 0.4 s.
Performance Cheer() {
    const BodyPose crouch =
        FeetApart(0.2f).Hips({0, 0.62f, -0.08f}, {18, 0, 0}).Chest(26).Head(14).Hands({{0.3f, -0.06f, 0.3f}});
    const BodyPose launch = BodyPose()
                                .Hips({0, 0.95f, 0})
                                .Feet({{-0.2f, 0, 0}, 40, -18}, {{0.2f, 0, 0}, 40, 18})
                                .RightHand({{0.42f, 0.5f, 0.24f}})
                                .LeftHand({{-0.36f, -0.1f, 0.22f}});
    const BodyPose peak = launch.Hips({0, 1.3f, 0}, {0, 10, 6})
                              .Chest(-10, -12, 10)
                              .Head(-20, 6, 8)
                              .Feet({{-0.2f, 0.68f, 0.1f}, 30, -18}, {{0.2f, 0.46f, -0.24f}, 70, 14})
                              .RightHand({{0.46f, 0.8f, 0.08f}})
                              .LeftHand({{-0.42f, -0.18f, 0.1f}, {}, 0, 0.4f});
    return BothSides({{0, crouch}, {0.11f, launch}, {0.25f, peak}, {0.39f, launch}});
}

Performance Disco() {
    const BodyPose stand = FeetApart(0.26f).LeftHand(OnLeftHip());
    const BodyPose low = stand.Hips({-0.09f, 0.76f, -0.03f}, {6, -12, -10})
                             .Chest(18, -24, 6)
                             .Head(24, -24)
                             .RightHand({{-0.1f, -0.08f, 0.48f}});
    BodyPose high = stand.Hips({0.11f, 0.84f, 0.02f}, {0, 10, 12})
                        .Chest(-8, 10, 6)
                        .Head(-22, 26, 8)
                        .RightHand({{0.7f, 0.66f, 0.12f}});
    high.leftFoot.pitch = 24;
    // A straight blend would pass with the hips at 0.8 and the hand at 0.29. Setting them to 0.74
    // and 0.1 makes the body dip and the arm swing through an arc.
    const auto between = [&](float weight) {
        return Blend(low, high, weight).Hips({0, 0.74f, 0}).RightHand({{0.3f, 0.1f, 0.34f}});
    };
    return BothSides({{0, low},
                      {0.06f, between(0.5f)},
                      {0.125f, high},
                      {0.19f, between(0.5f)},
                      {0.25f, low},
                      {0.31f, between(0.5f)},
                      {0.375f, high},
                      {0.44f, FeetApart(0.26f).Hips({0, 0.74f, 0}).Hands({{0.34f, 0, 0.3f}})}});
}

BodyPose HipSwing(float phase) {
    // Each wave makes a whole number of turns, so phase 1 meets phase 0 without a closing key.
    const float swing = Wave(phase, 2);
    const float arms = Wave(phase, 2, 0.1f);
    BodyPose pose = FeetApart(0.24f)
                        .Hips({0.12f * swing, 0.8f + 0.035f * Wave(phase, 4, 0.25f), 0}, {0, 14 * swing, 12 * swing})
                        .Chest(-4, -10 * swing, 9 * swing)
                        .Head(-10, 0, 10 * arms);
    for (const Side side : {Side::Left, Side::Right}) {
        const float sign = SignOf(side);
        pose.hand(side) = {{0.56f * sign - 0.17f * arms, 0.64f + 0.08f * arms * sign, 0.16f}, {}, 0, 0.5f};
        // Only the foot that the hips leave comes up on its toes: a `swing` of 1 gives the left
        // foot 26 and the right one 0.
        pose.foot(side).pitch = 26 * Clamp01(-swing * sign);
    }
    return pose;
}

Performance Kicks() {
    const BodyPose folded = BodyPose()
                                .RightHand({{-0.08f, 0.1f, 0.36f}, {}, 0, 1})
                                .LeftHand({{0.08f, -0.02f, 0.34f}, {}, 0, 0.9f})
                                .Head(-8);
    const BodyPose down = folded.Hips({0, 0.46f, -0.08f}, {6, 0, 0})
                              .Chest(8)
                              .Feet({{-0.14f, 0, -0.06f}, 28, -28}, {{0.14f, 0, -0.06f}, 28, 28});
    const BodyPose kick = folded.Hips({-0.04f, 0.64f, -0.08f}, {-14, 0, 0})
                              .Chest(-4, 8)
                              .Head(-12, 14)
                              .Feet(down.leftFoot, {{0.26f, 0.42f, 0.66f}, -55, 16});
    return BothSides({{0, down}, {0.25f, kick}});
}

BodyPose Chicken(float phase) {
    const float flap = 0.5f + 0.5f * Wave(phase, 4);
    const float turn = 28 * Wave(phase);
    BodyPose pose = FeetApart(0.18f)
                        .Hips({-0.04f * Wave(phase, 2), 0.72f + 0.04f * Wave(phase, 4, 0.1f), -0.1f},
                              {30, turn * 0.5f, 8 * Wave(phase, 2)})
                        .Chest(18 + 6 * Wave(phase, 4, 0.2f), turn)
                        .Head(12 * Wave(phase, 4, 0.35f), turn * 1.5f)
                        .Hands({{0.3f, 0.02f * flap - 0.06f, 0.16f}, {}, 0, 0.25f + 0.9f * flap});
    for (const Side side : {Side::Left, Side::Right}) {
        // The clamp lifts one foot at a time: a positive wave raises the right one, a negative
        // wave the left.
        const float lifted = Clamp01(Wave(phase, 2) * SignOf(side));
        pose.foot(side).at += Vec3(0.05f * SignOf(side), 0.24f, -0.04f) * lifted;
        pose.foot(side).pitch = 35 * lifted;
    }
    return pose;
}

Performance Flex() {
    const BodyPose stand = FeetApart(0.28f);
    const BodyPose wide = stand.Hips({0, 0.85f, 0}).Chest(-8).Head(-10).Hands({{0.82f, 0.24f, 0.04f}});
    const BodyPose biceps = stand.Hips({0, 0.74f, 0}).Chest(-6).Head(-4, 38).Hands({{0.54f, 0.44f, 0.06f}});
    const BodyPose archer = stand.Hips({-0.13f, 0.72f, 0}, {0, 0, 6})
                                .Chest(-6, 0, 20)
                                .Head(-20, 50, 10)
                                .RightHand({{0.86f, 0.4f, 0.06f}})
                                .LeftHand({{-0.36f, 0.26f, 0.22f}, {}, 0, 0.8f});
    // Blending 8 percent back to `wide` lets each held pose drift instead of freezing, for example
    // the biceps from 0.28 s to 0.8 s.
    return BothSides({{0, wide},
                      {0.07f, biceps},
                      {0.2f, Blend(biceps, wide, 0.08f)},
                      {0.28f, archer},
                      {0.43f, Blend(archer, wide, 0.08f)}});
}

}  // namespace

// The order matters: the dance controller numbers the clips from 1 as they stand here, so HipSwing
// is 3, and a dance put in front would shift the rest. The names become its states and must
// differ.
std::vector<ClipPtr> DanceClips() {
    return {Bake("Cheer", 1.6f, Cheer()).Loop().Share(),   Bake("Disco", 3.6f, Disco()).Loop().Share(),
            Bake("HipSwing", 2, HipSwing).Loop().Share(),  Bake("Kicks", 0.9f, Kicks()).Loop().Share(),
            Bake("Chicken", 1.8f, Chicken).Loop().Share(), Bake("Flex", 4, Flex()).Loop().Share()};
}

ClipPtr SulkClip() {
    const auto performance = [](float phase) {
        // The three acts overlap a little: over 4.5 seconds the sigh ends at 1.35 s, after the
        // shake began at 1.13 s. All three bumps are back at zero at the seam.
        const float sigh = Bump(phase, 0, 0.3f);
        const float shake = Bump(phase, 0.25f, 0.65f) * Wave(phase, 6);
        const float scuff = Bump(phase, 0.62f, 0.98f);
        BodyPose pose = BodyPose()
                            .Hips({-0.05f * scuff, 0.85f + 0.02f * sigh, -0.03f}, {2, 0, -3 * scuff})
                            .Chest(24 - 22 * sigh, 5 * shake)
                            .Head(44 - 46 * sigh, 22 * shake)
                            .Hands({{0.33f, -0.46f, 0.08f + 0.04f * Wave(phase, 2)}});
        pose.steady = 1;
        // The scuff's own stretch of the loop is mapped to 0 to 1 for one swing of the foot; the
        // factor `scuff` brings the foot back to its place at either end.
        pose.rightFoot.at += Vec3(0, 0.05f, 0.26f * Wave(InverseLerp(0.62f, 0.98f, phase), 1, 0.5f)) * scuff;
        pose.rightFoot.pitch = 22 * scuff;
        return pose;
    };
    return Bake("Sulk", 4.5f, performance, 20).Loop().Share();
}

}  // namespace zv::content
