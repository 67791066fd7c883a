/*
 * Makes the clips of a fighter being hit, from a short jolt to a knock-out and the rise after it.
 * Each describes the body as a function of the clip's phase, from 0 to 1, and hands that to `Bake`
 * with a length in seconds. The flinch adds a fading push to a stance, while the longer clips run
 * through keyed poses. The knock-down ends on the same lying pose that the rise starts from, so a
 * change to it moves both clips and they still join.
 */
#include "content/clips/hit_clips.h"

namespace zv::content {
namespace {

// Flat on the back, from a backward tumble of 90 degrees. The solver then lifts the hips until no
// padded joint is under the floor, so the heights here need not be exact.
BodyPose OnBack() {
    return BodyPose()
        .Head(-4, 28)
        .Feet({{-0.3f, 0.02f, -0.04f}, 28, -34}, {{0.27f, 0.08f, -0.04f}, 28, 40})
        .RightHand({{0.78f, 0.3f, -0.1f}})
        .LeftHand({{-0.8f, 0.02f, -0.1f}})
        .Tumble({-90, 0, 0}, {0, -0.7f, -0.55f});
}

}  // namespace

ClipPtr FlinchClip(Hold hold, Posture posture, float from) {
    const Vec3 way = AngleAxis(from, kUp) * -kForward;
    // Turns the push into pitch, yaw and roll. A shot from 0 gives a `way` of (0, 0, -1) and a
    // bend of (-1, -0.5, 0): at the peak the chest pitches back 30 degrees and twists 15.
    const Vec3 bend{way.z, 0.5f * way.z + 0.6f * way.x, -way.x};
    // The chest takes the blow, and the heavy head follows a moment later.
    const Curve<float> jolt{
        {0, 0}, {0.16f, 1, Ease::OutQuad}, {0.62f, -0.14f, Ease::InOutSine}, {0.9f, 0, Ease::InOutSine}};
    const auto performance = [&](float phase) {
        const float now = jolt.At(phase);
        BodyPose pose = Stance(hold, posture);
        pose.hips += (way * 0.11f - kUp * 0.05f) * now;
        pose.hipsAngles += bend * (10 * now);
        pose.chestAngles += bend * (30 * now);
        // Read 0.08 of the clip late, about 0.036 s: the head peaks at phase 0.24 and rests at
        // 0.98, still inside the clip. A delay over 0.1 would cut its return short.
        pose.headAngles += bend * (36 * jolt.At(phase - 0.08f));
        pose.rightHand.at += (Vec3(0.03f, 0.07f, 0) + way * 0.07f) * now;
        pose.rightHand.angles.x -= 20 * now;
        // With a gun, the stance's full grip makes the solver put this hand on the gun, so the
        // throw shows with empty hands or fists.
        pose.leftHand.at += Vec3(-0.12f, 0.16f, 0.05f) * now;
        return pose;
    };
    return Bake("Flinch", 0.45f, performance).Share();
}

ClipPtr KnockDownClip() {
    const BodyPose stand;
    const BodyPose down = OnBack();
    // Phases are shares of 1.3 s, so the key at 0.25 comes after about 0.33 s. The tumble runs
    // past flat, to -102 degrees at 0.54 with the legs thrown up, then drops back to -90.
    return Bake("KnockDown", 1.3f,
                Through({
                    {0, stand.Hips({0, 0.84f, 0}).Hands({{0.34f, -0.15f, 0.3f}})},
                    {0.08f, stand.Hips({0, 0.86f, -0.08f}, {-8, 0, 0})
                                .Chest(-24)
                                .Head(5)
                                .Feet({{-0.17f, 0, 0.03f}, -18, -12}, {{0.17f, 0, -0.03f}, -18, 12})
                                .Hands({{0.46f, 0.06f, 0.46f}})},
                    {0.25f, stand.Chest(6)
                                .Head(-14)
                                .Feet({{-0.22f, 0.3f, 0.42f}, -10, -15}, {{0.2f, 0.08f, 0.12f}, 20, 15})
                                .Hands({{0.58f, 0.36f, 0.36f}})
                                .Tumble({-62, 0, 0}, {0, -0.02f, -0.3f})},
                    {0.4f, stand.Chest(4)
                               .Head(14)
                               .Feet({{-0.24f, 0.26f, 0.48f}, 0, -15}, {{0.24f, 0.2f, 0.42f}, 0, 15})
                               .Hands({{0.66f, 0.42f, 0.22f}})
                               .Tumble({-94, 0, 0}, {0, -0.7f, -0.48f})},
                    {0.54f, down.Hips({0, 0.87f, 0}, {-18, 0, 0})
                                .Head(10, 8)
                                .Feet({{-0.26f, 0.6f, 0.64f}, -30, -15}, {{0.24f, 0.44f, 0.6f}, -20, 15})
                                .Tumble({-102, 0, 0}, {0, -0.56f, -0.54f})},
                    {0.74f, down.Head(-4, 16)},
                    {0.83f, down.Feet({{-0.29f, 0.04f, 0.05f}, 16, -26}, {{0.27f, 0.1f, 0.08f}, 16, 30})},
                    {0.94f, down},
                }))
        .Share();
}

ClipPtr FacePlantClip() {
    const BodyPose stand;
    const BodyPose onToes = stand.Hips({0, 0.92f, 0}).Feet({{-0.13f, 0, -0.06f}, 30, -6}, {{0.13f, 0, -0.06f}, 30, 6});
    const BodyPose down = stand.Head(-12, -60)
                              .Feet({{-0.24f, 0, 0}, 70, -25}, {{0.22f, 0, 0}, 70, 25})
                              .RightHand({{0.6f, 0.56f, 0.1f}, {-70, 90, 0}, 1, 1})
                              .LeftHand({{-0.5f, -0.4f, 0.1f}})
                              .Tumble({90, 360, 0}, {0, -0.7f, 0.7f});
    // The tumble's yaw reaches 200 degrees at 0.23 and a full 360 at 0.4. The later keys keep 360
    // although it faces the same way as 0, because a 0 there would ask for a turn back during the
    // fall.
    return Bake(
               "FacePlant", 1.6f,
               Through({
                   {0, stand.Hips({0, 0.84f, 0}).Hands({{0.34f, -0.15f, 0.3f}})},
                   {0.07f, stand.Hips({0, 0.82f, -0.04f}, {0, 15, 0})
                               .Chest(-18, 40)
                               .Head(-22, 30)
                               .Hands({{0.6f, 0.1f, 0.25f}})},
                   {0.23f, onToes.Chest(-8, 15, 10)
                               .Head(-15, 0, 18)
                               .Feet({{-0.08f, 0, -0.08f}, 30}, {{0.36f, 0.28f, -0.2f}, 50, 30})
                               .Hands({{0.84f, 0.22f, 0}})
                               .Tumble({-6, 200, 0}, {0, 0.04f, 0})},
                   {0.4f, onToes.Chest(-8, 0, -6)
                              .Head(-20, 0, -14)
                              .Hands({{0.48f, -0.36f, 0.04f}})
                              .Tumble({2, 360, 0}, {0, 0, 0.03f})},
                   {0.54f,
                    onToes.Chest(-8).Head(-22).Hands({{0.46f, -0.3f, -0.2f}}).Tumble({32, 360, 0}, {0, -0.14f, 0.42f})},
                   {0.65f, down.Head(-28, -25)},
                   {0.76f, down.Chest(-8)
                               .Head(-30, -45)
                               .Feet({{-0.2f, 0.3f, -0.4f}, 110, -10}, {{0.2f, 0.2f, -0.34f}, 100, 10})
                               .Tumble({97, 360, 0}, {0, -0.6f, 0.72f})},
                   {0.92f, down},
               }))
        .Share();
}

ClipPtr GetUpClip(Hold hold) {
    const BodyPose tucked = OnBack()
                                .Chest(22)
                                .Head(38)
                                .Feet({{-0.17f, 0.5f, 0.4f}}, {{0.17f, 0.5f, 0.4f}})
                                .Hands({{0.42f, 0.35f, 0.1f}})
                                .Tumble({-115, 0, 0}, {0, -0.6f, -0.5f});
    const BodyPose springing = BodyPose()
                                   .Chest(-12)
                                   .Head(15)
                                   .Feet({{-0.18f, 0.2f, -0.12f}, 30}, {{0.18f, 0.2f, -0.12f}, 30})
                                   .Hands({{0.55f, 0.2f, 0.3f}})
                                   .Tumble({-42, 0, 0}, {0, -0.1f, -0.22f});
    // At a length of 1 s the phases are seconds. The hold appears in the last two keys alone, so
    // the hands take it up between 0.52 and 0.72.
    return Bake("GetUp", 1,
                Through({{0, OnBack()},
                         {0.3f, tucked},
                         {0.52f, springing},
                         {0.72f, Stance(hold, Posture::Crouched)},
                         {1, Stance(hold)}}))
        .Share();
}

}  // namespace zv::content
