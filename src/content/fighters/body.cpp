/*
 * Builds a fighter's body from simple solids, sized by a Physique and fastened to the rig's bones.
 * Limbs are modelled and bound for the right side, then mirrored by OnBothSides, so binding has to
 * come first. Parts that bend are bound along an axis with a blend at each joint, while hard parts
 * ride on a single bone through On. Joint positions come from the rig's bind pose, and other
 * heights are measured from the ground. Loft sections give height first, but Lathe points give
 * radius first.
 */
#include "content/fighters/body.h"

namespace zv::content::fighters {
namespace {

// Shared by shirt, seat and belt, whose outlines must agree where they overlap at the waist.
constexpr float kTrunkSquareness = 0.22f;

int Index(Bone bone) {
    return static_cast<int>(bone);
}

/// Lays a part modelled upright, with distance from the body running down from y = 0, along the right arm.
Shape AlongArm(const Shape& upright) {
    // A section at y = -0.3 ends up at x = 0.3, which is why callers negate the x of a joint.
    return upright.Along(-kRight).At({0, BindPosition(Bone::RightArm).y, 0});
}

/// A round section of a limb.
Section Girth(float y, float radius, float z = 0) {
    return {y, radius, radius, z};
}

/// A rounded plate, bulging along `direction`.
Shape Pad(Vec3 centre, Vec3 radii, Vec3 direction, Rect color, int sides = 8) {
    // The profile bulges along y and is scaled before it is turned, so radii.y is the thickness
    // along `direction`. With 0.075 there, as on the knee, the plate stands out 0.075 from its
    // centre and reaches 0.7 * 0.075 = 0.0525 back into the limb.
    const Shape shell = Lathe({{0, -0.7f}, {1, 0}, {0.75f, 0.68f}, {0, 1}}, sides, 180);
    return shell.Scaled(radii).Along(direction).At(centre).Mapped(color);
}

Shape Sleeve(const Physique& physique) {
    const float shoulder = BindPosition(Bone::RightArm).x, elbow = BindPosition(Bone::RightForeArm).x;
    const float wrist = BindPosition(Bone::RightHand).x, thick = physique.limbs;
    Shape sleeve;
    if (physique.mechanical) {
        sleeve =
            Loft({Girth(-wrist, 0.07f * thick), Girth(-elbow - 0.1f, 0.085f * thick), Girth(-elbow - 0.06f, 0.02f)}, 8)
                .Mapped(kMain);
        // The rod starts 0.01 before the forearm shell ends, so no gap shows between them. Its
        // radius ignores `limbs`.
        sleeve += Loft({Girth(-elbow - 0.07f, 0.045f), Girth(-elbow, 0.045f), Girth(-elbow + 0.07f, 0.045f),
                        Girth(-shoulder, 0.045f)},
                       6)
                      .Mapped(kSteel);
    } else {
        sleeve = Cloth(Loft({Girth(-wrist, 0.06f * thick), Girth(-elbow - 0.09f, 0.08f * thick),
                             Girth(-elbow, 0.074f * thick), Girth(-elbow + 0.09f, 0.084f * thick),
                             Girth(-shoulder - 0.02f, 0.092f * thick), Girth(-shoulder + 0.07f, 0)},
                            8),
                       kSleeve);
    }
    // Bound only after it is laid along the arm, because the elbow is given as an x in the bind
    // pose.
    return AlongArm(sleeve).BoundAlong(kRight, Index(Bone::RightArm), {{Index(Bone::RightForeArm), elbow, 0.16f}});
}

/// A closed fist, palm down and thumb forward.
Shape Glove(const Physique& physique) {
    const Vec3 wrist = BindPosition(Bone::RightHand), fist = wrist + Vec3(0.085f, 0, 0);
    // Hands vary half as much as limbs: 0.84 gives 0.58 + 0.42 = 1, and 1.3 gives 1.23.
    const float size = 0.58f + 0.5f * physique.limbs;
    Shape hand = Cloth(Pillow(Vec3(0.135f, 0.175f, 0.15f) * size, 0.35f, 8).Along(kRight).At(fist), kRubber);
    hand += Cloth(Tube({{fist + Vec3(-0.045f, -0.005f, 0.045f), 0.035f},
                        {fist + Vec3(0.01f, -0.025f, 0.085f * size), 0.03f},
                        {fist + Vec3(0.05f, -0.035f, 0.08f * size), 0}},
                       5),
                  kRubber);
    hand += Dome({0.058f, 0.035f, 0.06f}, 6).At(fist + Vec3(0.005f, 0.045f * size, 0)).Mapped(kAccent);
    const Shape cuff =
        Lathe({{0.03f, -0.03f}, {0.072f * size, -0.015f}, {0.088f * size, 0.045f}, {0.05f, 0.055f}}, 8, 180);
    // The cuff goes with the forearm and the fist with the hand, so the wrist turns inside the
    // cuff.
    return On(Bone::RightHand, hand) + On(Bone::RightForeArm, AlongArm(cuff.At({0, -wrist.x, 0})).Mapped(kArmour));
}

// The cap rides on the upper arm and the elbow pad on the forearm, each rigidly, so that neither
// is squashed when the arm bends. Only the cap is scaled by `pads`.
Shape ArmPads(const Physique& physique) {
    const Vec3 shoulder = BindPosition(Bone::RightArm), elbow = BindPosition(Bone::RightForeArm);
    const Shape cap = Lathe({{0.45f, -0.72f}, {0.93f, -0.4f}, {0.98f, 0.22f}, {0.62f, 0.78f}, {0, 1}}, 12, 180)
                          .Scaled(Vec3(0.128f, 0.118f, 0.122f) * physique.pads)
                          .Along({-0.3f, 1, 0});
    const Shape elbowPad = physique.mechanical ? Ball(0.066f, 6).At(elbow).Mapped(kRubber)
                                               : Pad(elbow + Vec3(0.02f, 0, -0.045f * physique.limbs),
                                                     {0.075f, 0.055f, 0.062f}, -kForward, kRubber, 6);
    return On(Bone::RightArm, cap.At(shoulder + Vec3(0.02f, 0.01f, 0)).Mapped(kArmour)) +
           On(Bone::RightForeArm, elbowPad);
}

Shape TrouserLeg(const Physique& physique) {
    const Vec3 hip = BindPosition(Bone::RightUpLeg);
    // Legs follow `limbs` more gently than sleeves do: 1.3 gives 0.4 + 0.78 = 1.18.
    const float knee = BindPosition(Bone::RightLeg).y, thick = 0.4f + 0.6f * physique.limbs;
    Shape leg;
    if (physique.mechanical) {
        leg = Loft({Girth(0.2f, 0.1f * thick), Girth(knee - 0.1f, 0.088f * thick), Girth(knee - 0.06f, 0.03f)}, 8)
                  .Mapped(kMain);
        leg +=
            Loft({Girth(knee - 0.07f, 0.055f), Girth(knee, 0.055f), Girth(knee + 0.07f, 0.055f), Girth(hip.y, 0.055f)},
                 6)
                .Mapped(kSteel);
        leg += Loft({Girth(knee + 0.11f, 0.04f), Girth(knee + 0.14f, 0.085f * thick),
                     Girth(hip.y - 0.08f, 0.105f * thick), Girth(hip.y + 0.03f, 0.06f)},
                    8)
                   .Mapped(kTrousers);
    } else {
        leg = Cloth(Loft({Girth(0.22f, 0.08f * thick), Girth(knee - 0.12f, 0.112f * thick, -0.008f),
                          Girth(knee, 0.098f * thick), Girth(knee + 0.09f, 0.113f * thick),
                          Girth(hip.y - 0.1f, 0.127f * thick), Girth(hip.y + 0.07f, 0.085f * thick)},
                         8),
                    kLeg);
    }
    const float kneeCap = physique.mechanical ? 0.025f : 0.03f + 0.04f * physique.limbs;
    // Added before the binding below, so the knee pad shares the leg's blend between thigh and
    // shin.
    leg += Pad({0, knee - 0.005f, kneeCap}, {0.09f, 0.075f, 0.1f}, kForward, kArmour);
    // Distances run downwards here, so heights are negated and the hip comes before the knee.
    return leg.At({hip.x, 0, 0})
        .BoundAlong(-kUp, Index(Bone::Hips),
                    {{Index(Bone::RightUpLeg), -hip.y - 0.02f, 0.16f}, {Index(Bone::RightLeg), -knee, 0.16f}});
}

Shape Boot(const Physique& physique) {
    const Vec3 ankle = BindPosition(Bone::RightFoot);
    const float wide = 0.66f + 0.45f * physique.limbs;
    // Centring the sections 0.065 forward of the ankle puts the toe at 0.175 + 0.065 = 0.24 ahead
    // and the heel only 0.11 behind. The first section has no width and closes the sole from
    // below.
    const Shape sole = Loft({{0, 0, 0, 0.065f},
                             {0, 0.092f * wide, 0.175f, 0.065f},
                             {0.05f, 0.1f * wide, 0.185f, 0.065f},
                             {0.055f, 0.085f * wide, 0.17f, 0.065f}},
                            10, 0.3f)
                           .Smoothed(70);
    const Shape upper = Loft({{0.05f, 0.092f * wide, 0.175f, 0.065f},
                              {0.125f, 0.09f * wide, 0.165f, 0.062f},
                              {0.17f, 0.082f * wide, 0.105f, 0.015f},
                              {0.21f, 0.082f * wide, 0.085f, 0}},
                             10, 0.25f);
    const Shape collar = Loft({Girth(0.19f, 0.08f * wide), Girth(0.215f, 0.102f * wide), Girth(0.26f, 0.102f * wide),
                               Girth(0.275f, 0.07f * wide)},
                              8);
    // The foot gives way to the shin around 0.18, just under the collar, which belongs wholly to
    // the shin.
    const Shape foot = (Cloth(sole, kChalk) + upper.Mapped(kBoot))
                           .BoundAlong(kUp, Index(Bone::RightFoot), {{Index(Bone::RightLeg), 0.18f, 0.08f}});
    return (foot + On(Bone::RightLeg, Cloth(collar, kRubber))).At({ankle.x, 0, 0});
}

}  // namespace

Shape Cloth(const Shape& part, Rect color) {
    return part.Mapped(color).Painted(Color(1, 1, 1, 0.2f));
}

Shape On(Bone bone, const Shape& part) {
    return part.BoundTo(Index(bone));
}

Shape OnBothSides(const Shape& rightPart) {
    Shape left = rightPart.Mirrored();
    // Mirroring leaves the right side's bone numbers in place, so both bones of a blended vertex
    // are swapped for their twins; otherwise the left limb would follow the right one. Trouser
    // tops also send Hips through Twin.
    for (ShapeVertex& vertex : left.vertices)
        for (int* bone : {&vertex.bone, &vertex.nextBone}) *bone = Index(Twin(static_cast<Bone>(*bone)));
    return rightPart + left;
}

Shape Trunk(const Physique& physique) {
    // The hips never go below 0.5 + 0.5 * 0.95 = 0.975, however slim the waist. A waist of 1.22
    // gives 1.11.
    const float chest = physique.chest, waist = physique.waist, hips = 0.5f + 0.5f * std::max(waist, 0.95f);
    const float shoulders = 0.6f + 0.4f * chest;
    const Shape shirt = Loft({{0.94f, 0.2f * waist, 0.155f * waist},
                              {1.08f, 0.205f * waist, 0.165f * waist, 0.005f},
                              {1.22f, 0.24f * chest, 0.185f * chest, 0.012f},
                              {1.35f, 0.255f * shoulders, 0.175f * chest, 0.005f},
                              {1.45f, 0.215f * shoulders, 0.125f * chest},
                              {1.5f, 0.09f, 0.08f}},
                             16, kTrunkSquareness);
    const Shape seat = Loft({{0.74f, 0, 0},
                             {0.78f, 0.15f * hips, 0.11f * hips},
                             {0.86f, 0.232f * hips, 0.162f * hips, -0.008f},
                             {0.95f, 0.2f * waist, 0.155f * waist}},
                            12, kTrunkSquareness);
    // Shirt and seat have the same girth where they overlap, from 0.94 to 0.95. The belt spans
    // 0.92 to 1.01, bulges past both and covers the join.
    const Shape belt = Loft({{0.92f, 0.2f * waist, 0.155f * waist},
                             {0.935f, 0.225f * waist, 0.178f * waist},
                             {0.995f, 0.222f * waist, 0.176f * waist},
                             {1.01f, 0.19f * waist, 0.15f * waist}},
                            12, kTrunkSquareness);
    const Shape buckle = Pad({0, 0.965f, 0.172f * waist}, {0.062f, 0.024f, 0.045f}, kForward, kAccent, 6);
    const Shape collar = Lathe({{0.13f, 1.46f}, {0.125f, 1.51f}, {0.085f, 1.53f}, {0.08f, 1.58f}}, 8, 180);

    const Shape top = (physique.mechanical ? shirt.Mapped(kShirt) : Cloth(shirt, kShirt)) + Cloth(collar, kRubber);
    // The shirt leaves the hips only around 1.01, the top of the belt, so its hem stays tucked in
    // when the spine bends.
    return On(Bone::Hips, Cloth(seat, kTrousers) + Cloth(belt, kRubber) + buckle) +
           top.BoundAlong(kUp, Index(Bone::Hips),
                          {{Index(Bone::Spine), 1.01f, 0.08f},
                           {Index(Bone::Spine1), 1.11f, 0.1f},
                           {Index(Bone::Spine2), 1.24f, 0.14f},
                           {Index(Bone::Neck), 1.53f, 0.06f}});
}

Shape Arms(const Physique& physique) {
    return OnBothSides(Sleeve(physique) + ArmPads(physique) + Glove(physique));
}

Shape Legs(const Physique& physique) {
    return OnBothSides(TrouserLeg(physique) + Boot(physique));
}

Shape PodPack(const Physique& physique) {
    const Shape pod = Lathe({{0, -0.1f}, {0.042f, -0.085f}, {0.042f, 0.06f}}, 6, 80).Mapped(kLens) +
                      Lathe({{0.047f, 0.05f}, {0.045f, 0.09f}, {0, 0.1f}}, 6, 80).Mapped(kChalk);
    Shape pack;
    // Each pod is moved back first and turned about the body's axis afterwards, which fans them
    // round the waist. At waist 1 they sit on an arc of radius 0.18 + 0.035 = 0.215.
    for (const float yaw : {-24.0f, 0.0f, 24.0f})
        pack += pod.At({0, 0.98f, -0.18f * physique.waist - 0.035f}).Turned({0, yaw, 0});
    return On(Bone::Hips, pack);
}

}  // namespace zv::content::fighters
