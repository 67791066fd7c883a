/*
 * Bakes the body clips for acting in cutscenes, from poses written as numbers. Looping clips
 * compute a pose from a phase that runs from 0 to 1, while single gestures blend through key poses
 * at given fractions of their length. Clips without a parameter are baked on the first call and
 * shared from then on; those that depend on how a weapon is held are baked at each call.
 */
#include "content/cutscenes/acting.h"

#include "content/clips/gaits.h"

namespace zv::content {
namespace {

// The pose at phase 1 must equal that at phase 0, or the loop jumps. That is why the waves in
// these clips run a whole number of times per loop.
ClipPtr Looped(std::string name, float seconds, const Performance& performance) {
    return Bake(std::move(name), seconds, performance).Loop().Share();
}

// The width is from the middle to each foot, so the default sets the feet 0.48 m apart, with the
// toes turned out.
BodyPose Planted(float width = 0.24f) {
    return BodyPose().Feet({{-width, 0, 0}, 0, -18}, {{width, 0, 0}, 0, 18});
}

// Callers that need another hip height replace it afterwards and keep the feet.
BodyPose Kneeling() {
    return BodyPose().Hips({0, 0.44f, -0.02f}).Feet({{-0.17f, 0, -0.5f}, 75, -6}, {{0.17f, 0, -0.5f}, 75, 6});
}

}  // namespace

ClipPtr TauntClip() {
    static const ClipPtr kClip = Looped("Taunt", 1.2f, [](float phase) {
        // Three beckons per loop, one every 0.4 s. The hand rises to 0.17 as it draws back to
        // 0.29, and sinks to 0.03 as it reaches out to 0.55.
        const float beckon = Wave(phase, 3);
        return Planted()
            .Hips({0.06f * Wave(phase), 0.8f + 0.02f * Wave(phase, 2), -0.06f}, {10, 0, 7 * Wave(phase)})
            .Chest(16, 14)
            .Head(-6, 0, 14 * Wave(phase))
            .LeftHand({{-0.3f, 0.1f + 0.07f * beckon, 0.42f - 0.13f * beckon}})
            .RightHand({{0.42f, 0.08f, 0.2f}, {-75, 0, 0}, 1});
    });
    return kClip;
}

ClipPtr LaughClip() {
    static const ClipPtr kClip = Looped("Laugh", 1.5f, [](float phase) {
        const float rock = Wave(phase);
        // Six short heaves ride on one slow rock, a heave every quarter of a second. Rocking alone
        // swings the chest between -20 and 28 degrees.
        const float heave = Wave(phase, 6);
        return Planted()
            .Hips({0, 0.81f + 0.02f * heave, -0.06f * rock}, {8 * rock, 0, 0})
            .Chest(4 + 24 * rock + 4 * heave)
            .Head(-14 + 26 * rock + 5 * heave)
            .LeftHand({{-0.14f, -0.24f, 0.27f}, {}, 0, 0.8f})
            .RightHand({{0.3f, -0.24f, 0.24f}, {30, 0, 0}, 1, 0.8f});
    });
    return kClip;
}

ClipPtr WaveClip() {
    static const ClipPtr kClip = Looped("Wave", 0.7f, [](float phase) {
        // One value drives the whole body: the hips shift against the hand. The hand drops a
        // little as it swings out, from 0.7 at x 0.36 to 0.58 at x 0.68, which makes an arc.
        const float swing = Wave(phase);
        return Planted(0.2f)
            .Hips({-0.03f * swing, 0.85f, 0})
            .Chest(-5, 0, -5 * swing)
            .Head(-10, 0, -6 * swing)
            .LeftHand({{-0.3f, -0.28f, 0.06f}, {}, 0, 0.9f})
            .RightHand({{0.52f + 0.16f * swing, 0.64f - 0.06f * swing, 0.12f}});
    });
    return kClip;
}

ClipPtr PointClip(Hold hold) {
    const BodyPose rest = Stance(hold);
    // The pose calls return a changed copy, so `rest` stays as it was and the thrust below starts
    // from it, without the wind-up's arm or twist.
    const BodyPose wound = rest.Chest(-4, -18).LeftHand({{-0.22f, 0.25f, 0.22f}});
    const BodyPose thrust = rest.Hips({0, 0.8f, 0.06f}).Chest(10, 26).Head(-4).LeftHand({{-0.5f, 0.32f, 0.56f}});
    // The arm is fully out at 0.48 s and stays there for the rest. The clip does not loop or
    // return to rest, so the next clip has to take over from the pointing pose.
    return Bake("Point", 0.6f, Through({{0, rest}, {0.45f, wound}, {0.8f, thrust}, {1, thrust}})).Share();
}

ClipPtr StartleClip() {
    static const ClipPtr kClip = [] {
        const BodyPose air = BodyPose()
                                 .Hips({0, 1.28f, -0.08f})
                                 .Feet({{-0.36f, 0.58f, 0.1f}, 20, -30}, {{0.36f, 0.58f, 0.1f}, 20, 30})
                                 .Chest(-16)
                                 .Head(-14)
                                 .Hands({{0.62f, 0.56f, 0.1f}});
        const BodyPose down = Planted(0.3f).Hips({0, 0.68f, -0.08f}).Chest(12).Hands({{0.66f, 0.05f, 0.2f}});
        const BodyPose wary = down.Hips({0, 0.78f, -0.06f}).Chest(-6).Hands({{0.58f, 0.26f, 0.22f}});
        // In seconds: the top of the jump is at 0.21, with the feet 0.58 m up, and the landing
        // crouch at about 0.48. It ends wary and does not loop.
        return Bake("Startle", 0.7f, Through({{0, BodyPose()}, {0.3f, air}, {0.68f, down}, {1, wary}})).Share();
    }();
    return kClip;
}

ClipPtr RageClip() {
    static const ClipPtr kClip = Looped("Rage", 0.9f, [](float phase) {
        BodyPose pose = Planted()
                            .Hips({0.05f * Wave(phase), 0.8f + 0.03f * Wave(phase, 2, 0.25f), 0})
                            .Chest(-6, 8)
                            .Head(-20, 8 * Wave(phase, 3))
                            .LeftHand({{-0.42f, 0.56f + 0.08f * Wave(phase, 4), 0.28f + 0.08f * Wave(phase, 4)}})
                            .RightHand({{0.44f, -0.34f, 0.08f}, {40, 0, 0}, 1, 0.6f});
        // Only the heights are changed, so the feet keep their stance. The left foot stamps from 0
        // to 0.45 and the right from 0.5 to 0.95: they are never up together, and both are down
        // when the loop closes.
        pose.leftFoot.at.y = 0.26f * Bump(phase, 0, 0.45f);
        pose.rightFoot.at.y = 0.26f * Bump(phase, 0.5f, 0.95f);
        return pose;
    });
    return kClip;
}

ClipPtr FlailClip() {
    static const ClipPtr kClip = Looped("Flail", 0.5f, [](float phase) {
        // The legs go opposite ways, and the one in front is higher: at a kick of 1 the left foot
        // is at 0.33 and the right at 0.03, so neither sinks below the ground. The head turns
        // against the chest.
        const float kick = Wave(phase);
        return BodyPose()
            .Feet({{-0.2f, 0.18f + 0.15f * kick, 0.3f * kick}, 30}, {{0.2f, 0.18f - 0.15f * kick, -0.3f * kick}, 30})
            .Chest(-14, 10 * kick)
            .Head(-28, -20 * kick)
            .LeftHand({{-0.56f, 0.45f - 0.2f * kick, 0.16f}})
            .RightHand({{0.56f, 0.45f + 0.2f * kick, 0.16f}});
    });
    return kClip;
}

ClipPtr CarryOverheadClip() {
    static const ClipPtr kClip = [] {
        const auto carry = [](float phase) {
            // The legs are those of the ordinary run; only the chest, head and hands are replaced,
            // to hold the load up.
            return Stride(kRun, Hold::Empty, 0, phase).Chest(-2).Head(0).Hands({{0.46f, 0.74f, 0.04f}});
        };
        // Baked without `Looped`, because the travel has to be added before sharing. Speed times
        // length is the ground covered in one loop, which keeps the feet from sliding.
        return Bake("Carry", kRun.seconds, carry)
            .Loop()
            .Travel({{0, Vec3(0)}, {kRun.seconds, kForward * kRun.speed * kRun.seconds}})
            .Share();
    }();
    return kClip;
}

ClipPtr HangClip() {
    static const ClipPtr kClip = Looped("Hang", 1.8f, [](float phase) {
        // The feet swing against each other by 8 cm while the left hand stays fixed, so the body
        // seems to dangle from it.
        const float sway = 0.08f * Wave(phase);
        return BodyPose()
            .Hips({0.3f, 1.05f, 0}, {0, 0, 6})
            .Feet({{0.16f, 0.2f, sway - 0.05f}, 40}, {{0.5f, 0.5f, 0.14f - sway}, 30, 20})
            .Chest(0, 0, -8)
            .Head(16, 14)
            .LeftHand({{-0.38f, 0.76f, 0}})
            .RightHand({{0.6f, -0.1f, 0.26f}, {20, 20, 0}, 1});
    });
    return kClip;
}

ClipPtr HeroLandingClip(Hold hold) {
    const BodyPose down = BodyPose()
                              .Hips({0, 0.42f, -0.12f}, {28, 0, 0})
                              .Feet({{-0.3f, 0, 0.24f}, 0, -16}, {{0.24f, 0, -0.5f}, 70, 8})
                              .Chest(52)
                              .Head(40)
                              .LeftHand({{-0.2f, -0.22f, 0.54f}})
                              .RightHand({{0.76f, 0.06f, -0.14f}, {0, 70, 0}, 1});
    // Both are made from `down`, so feet and hands stay put and only the hips, chest and head
    // move.
    const BodyPose air = down.Hips({0, 0.85f, 0}).Chest(10).Head(20);
    const BodyPose stare = down.Hips({0, 0.46f, -0.12f}, {24, 0, 0}).Chest(42).Head(-8);
    // He hits the ground at 0.11 s, stays down until 0.48, looks up from 0.77 to 0.99, and then
    // rises into the stance for this hold, so that a clip with the same hold can follow.
    return Bake("HeroLanding", 1.6f,
                Through({{0, air}, {0.07f, down}, {0.3f, down}, {0.48f, stare}, {0.62f, stare}, {1, Stance(hold)}}))
        .Share();
}

ClipPtr SlumpClip() {
    static const ClipPtr kClip = [] {
        const BodyPose weary = BodyPose().Chest(16).Head(30);
        const BodyPose why = Kneeling().Chest(-20).Head(-42).Hands({{0.6f, 0.5f, 0.22f}});
        const BodyPose beaten = Kneeling().Hips({0, 0.34f, -0.14f}).Chest(30).Head(50).Hands({{0.36f, -0.4f, 0.28f}});
        // He is on his knees after about half a second, looks up from 1.14 to 1.86 s, and has
        // given up by 2.52. The last pose is repeated to hold it until the end.
        return Bake("Slump", 3,
                    Through({{0, weary},
                             {0.16f, Kneeling().Chest(24).Head(36)},
                             {0.38f, why},
                             {0.62f, why.Head(-46, 10)},
                             {0.84f, beaten},
                             {1, beaten}}))
            .Share();
    }();
    return kClip;
}

ClipPtr FiringClip() {
    static const ClipPtr kClip = Looped("Firing", 0.2f, [](float phase) {
        BodyPose pose = Stance(Hold::RifleAim);
        // The recoil is over after 0.14 s of each 0.2 s loop. The rest is the plain aiming stance,
        // so the loop closes smoothly and can pass into an aiming idle between shots.
        const float kick = Bump(phase, 0, 0.7f);
        pose.rightHand.at.z -= 0.05f * kick;
        pose.rightHand.angles.x -= 4 * kick;
        pose.chestAngles.x -= 3 * kick;
        return pose;
    });
    return kClip;
}

}  // namespace zv::content
