/*
 * Builds the shapes of eleven long guns and lists them in the table that Rifles hands out. Each
 * builder sums parts along z, from a stock or tail at negative z to a front end set by `muzzle`.
 * Some bodies have a fixed length, so the muzzle can only move so far before the front end parts
 * from them. Pieces that ring or mirror the bore are made round the origin and lifted to it
 * afterwards.
 */
#include "content/guns/gun_designs.h"

namespace zv::content::guns {
namespace {

Shape Rookie(float muzzle) {
    Shape gun = Grip() + ForeGrip() + Receiver(-0.09f, 0.29f) + Hopper(0.11f) + Tank(-0.08f, kAccent);
    gun += Pipe(0.28f, muzzle - 0.05f, 0.025f, kRubber) + Hoop(0.31f, 0.043f, 0.04f, kSecond);
    return gun + Nozzle(muzzle, 0.1f, 0.034f, 1.1f, kAccent);
}

Shape Bumblebee(float muzzle) {
    const Shape body =
        Spun({{0, -0.29f}, {0.03f, -0.22f}, {0.066f, -0.13f}, {0.075f, 0}, {0.072f, 0.18f}, {0.05f, 0.3f}}, kMain, 12);
    Shape gun = Grip() + ForeGrip() + body + Globe({0, 0.265f, 0.15f}, 0.07f);
    // The stripes are shells about 0.003 to 0.004 outside the body, with the same 12 sides so that
    // the facets line up. At z 0 the body's radius is 0.075 and the stripe's 0.078. Reshape the
    // body and the stripes must follow, or they sink into it.
    gun += Spun({{0.07f, -0.115f}, {0.075f, -0.06f}}, kRubber, 12) + Spun({{0.078f, 0}, {0.077f, 0.055f}}, kRubber, 12);
    gun += Spun({{0.076f, 0.12f}, {0.075f, 0.175f}}, kRubber, 12);
    gun += Egg({0.008f, 0.04f, 0.085f}, 8).Turned({35, 0, -25}).At({0.045f, 0.225f, -0.04f}).Mapped(kChalk).Paired();
    return gun + Pipe(0.29f, muzzle - 0.03f, 0.03f, kRubber) + Nozzle(muzzle, 0.07f, 0.04f, 1.1f, kMain);
}

Shape TigerTail(float muzzle) {
    Shape gun = Grip() + Receiver(-0.09f, 0.2f) + Stock(-0.09f, kMain) + Hopper(0.04f, 0.9f);
    // A chain of overlaps: the receiver ends at 0.2, this block runs from 0.19 to 0.37, and the
    // pipe starts at 0.36.
    gun += Block(0.19f, 0.37f, 0.095f, 0.115f, 0.075f, kAccent) + Pipe(0.36f, muzzle - 0.04f, 0.021f, kRubber);
    gun += Plate({{0.11f, 0.07f}, {0.18f, 0.07f}, {0.19f, -0.02f}, {0.25f, -0.1f}, {0.19f, -0.145f}, {0.12f, -0.04f}},
                 0.05f, kPaint);
    gun += Hose({{0, 0.165f, 0.2f}, {0, 0.17f, 0.42f}, {0, 0.125f, 0.48f}}, kSteel);
    return gun + Sight(muzzle - 0.09f, 0.13f, kMain) + Nozzle(muzzle, 0.07f, 0.03f, 1.25f, kMain);
}

Shape Corkscrew(float muzzle) {
    std::vector<Knot> coil;
    // Nineteen knots, 80 degrees and 0.016 apart, make four full turns from z 0.2 to 0.488. The
    // path runs 0.045 from the bore and the tube is 0.015 thick, which leaves 0.03 inside for the
    // pipe of 0.028. The length does not follow the muzzle, so a short muzzle would leave the coil
    // sticking out in front.
    for (int i = 0; i <= 18; ++i) {
        const float angle = Radians(80.0f * i);
        coil.push_back({{0.045f * std::sin(angle), kBoreHeight + 0.045f * std::cos(angle), 0.2f + 0.016f * i}, 0.015f});
    }
    Shape gun = Grip() + ForeGrip() + Receiver(-0.1f, 0.22f, 0.125f) + Tank(-0.09f, kSecond) + Hopper(0.08f);
    gun += Pipe(0.2f, muzzle - 0.04f, 0.028f, kChalk) + Tube(coil, 4, 2).Mapped(kPaint);
    return gun + Nozzle(muzzle, 0.08f, 0.05f, 1.15f, kMain);
}

Shape Sprinkler(float muzzle) {
    Shape gun = Grip() + ForeGrip(kSecond) + Receiver(-0.13f, 0.28f, 0.135f, 0.1f) + Globe({0, 0.265f, 0.02f}, 0.08f);
    // Both ends of the loop are at z -0.12, just inside a receiver that starts at -0.13.
    gun += Hose({{0, 0.16f, -0.12f}, {0, 0.17f, -0.26f}, {0, 0.05f, -0.28f}, {0, 0.07f, -0.12f}}, kAccent);
    gun += Pipe(0.27f, muzzle - 0.06f, 0.026f, kSteel) + Nozzle(muzzle, 0.11f, 0.03f, 2.7f, kAccent);
    const Shape jet = Cone(0.012f, 0.035f, 4).Along(kForward).At({0.04f, 0, muzzle - 0.02f}).Around(6, kForward);
    return gun + jet.At({0, kBoreHeight, 0}).Mapped(kChalk) + Sight(0.23f, 0.175f, kAccent);
}

Shape Sharkbite(float muzzle) {
    const Shape body =
        Spun({{0.015f, -0.24f}, {0.055f, -0.1f}, {0.08f, 0.08f}, {0.078f, 0.26f}, {0.05f, 0.39f}, {0.03f, 0.42f}},
             kPrint, 12);
    // The body is narrowed sideways only. At z 0.31 its half-width falls from about 0.067 to
    // 0.054, and the pieces on its flanks are placed to suit that narrower side.
    Shape gun = Grip() + ForeGrip() + body.Scaled({0.8f, 1, 1}) + Hopper(-0.02f, 0.8f);
    gun += Plate({{0.11f, 0.18f}, {0.26f, 0.18f}, {0.19f, 0.26f}, {0.1f, 0.3f}}, 0.028f, kMain);
    gun += Plate({{-0.19f, 0.115f}, {-0.3f, 0.24f}, {-0.27f, 0.115f}, {-0.3f, 0.01f}}, 0.034f, kMain);
    // The white reaches 0.068 from the middle and the pupil 0.073, so the pupil shows through
    // instead of being buried.
    gun += (Ball(0.021f, 6).At({0.047f, 0.145f, 0.31f}).Mapped(kChalk) +
            Ball(0.012f, 6).At({0.061f, 0.146f, 0.316f}).Mapped(kRubber))
               .Paired();
    // The step goes inwards as it goes forwards, to follow the narrowing snout: x runs 0.057,
    // 0.052, 0.047, 0.042. Pairing comes last, so that the whole row is mirrored.
    gun += Cone(0.014f, 0.028f, 3)
               .Turned({180, 0, 0})
               .At({0.057f, 0.105f, 0.24f})
               .Repeated(4, {-0.005f, 0, 0.033f})
               .Mapped(kRubber)
               .Paired();
    // No pipe joins the nozzle to the body, which ends at 0.42. The nozzle reaches back 0.08, so a
    // muzzle beyond 0.5 would leave it floating.
    return gun + Nozzle(muzzle, 0.08f, 0.032f, 1.15f, kAccent);
}

Shape Woodpecker(float muzzle) {
    Shape gun = Grip(kMain) + Scope(-0.06f, 0.2f, 0.036f, kAccent) + Pipe(-0.06f, muzzle - 0.04f, 0.026f, kRubber);
    gun += Plate({{-0.29f, 0.135f},
                  {-0.1f, 0.115f},
                  {0.42f, 0.115f},
                  {0.4f, 0.06f},
                  {0.1f, 0.035f},
                  {-0.1f, 0.045f},
                  {-0.29f, -0.02f}},
                 0.075f, kPrint);
    gun += Block(-0.305f, -0.275f, 0.058f, 0.175f, 0.08f, kAccent) + Block(0.33f, 0.36f, 0.098f, 0.11f, 0.085f, kChalk);
    gun += Globe({0, 0.195f, 0.28f}, 0.046f);
    return gun + Nozzle(muzzle, 0.09f, 0.038f, 0.8f, kAccent);
}

Shape JungleJam(float muzzle) {
    Shape gun = Grip() + Receiver(-0.1f, 0.42f, 0.12f) + Stock(-0.1f, kSecond) + Hopper(0.22f, 0.95f);
    gun += Hose({{0, 0.16f, -0.07f}, {0, 0.225f, -0.04f}, {0, 0.225f, 0.04f}, {0, 0.16f, 0.07f}}, kRubber);
    // Pipe and nozzle are lowered as one, so they stay in line. This second barrel ends at 0.46
    // whatever the muzzle.
    gun += Lowered(Pipe(0.15f, 0.4f, 0.04f, kRubber) + Nozzle(0.46f, 0.07f, 0.047f, 1.05f, kAccent), 0.09f);
    return gun + Pipe(0.41f, muzzle - 0.04f, 0.022f, kSteel) + Nozzle(muzzle, 0.12f, 0.032f, 1, kSecond) +
           Sight(0.39f, 0.17f, kAccent);
}

Shape Gumball(float muzzle) {
    Shape gun =
        Grip(kSecond) + ForeGrip(kSecond) + Receiver(-0.12f, 0.28f, 0.125f, 0.11f) + Tank(-0.11f, kAccent, 0.046f);
    gun += Globe({0, 0.295f, 0.08f}, 0.112f) + Pipe(0.27f, muzzle - 0.04f, 0.028f, kChalk);
    gun += Hoop(0.31f, 0.036f, 0.025f, kMain).Repeated(2, {0, 0, 0.05f});
    return gun + Nozzle(muzzle, 0.07f, 0.036f, 1.45f, kAccent);
}

Shape HotSauce(float muzzle) {
    const Shape bottle =
        Spun({{0, -0.29f}, {0.06f, -0.28f}, {0.075f, -0.24f}, {0.075f, 0.13f}, {0.035f, 0.27f}, {0.032f, 0.42f}},
             kPrint, 12);
    Shape gun = Grip() + ForeGrip() + bottle + Hoop(0.38f, 0.048f, 0.05f, kSecond) + Hopper(-0.04f);
    // Only the last point follows the muzzle. It has to stay ahead of the one at 0.36, so the
    // muzzle must be more than 0.42.
    gun +=
        Hose({{0.05f, 0.08f, -0.2f}, {0.09f, 0.04f, 0.1f}, {0.04f, 0.04f, 0.36f}, {0, 0.05f, muzzle - 0.06f}}, kRubber);
    gun += Egg({0.016f, 0.016f, 0.04f}, 6).Turned({-25, 0, 0}).At({0, 0.055f, muzzle - 0.02f}).Mapped(kAccent);
    return gun + Nozzle(muzzle, 0.16f, 0.04f, 1.6f, kSteel);
}

Shape NeonRay(float muzzle) {
    Shape gun = Grip() + ForeGrip() + Pipe(0.2f, muzzle - 0.03f, 0.02f, kPaint);
    gun += Plate(
        {{-0.3f, 0.17f}, {0.1f, 0.19f}, {0.3f, 0.15f}, {0.3f, 0.07f}, {-0.14f, 0.06f}, {-0.25f, -0.01f}, {-0.3f, 0}},
        0.085f, kPrint);
    const Shape prong =
        Plate({{0.22f, 0.04f}, {muzzle + 0.02f, 0.04f}, {muzzle - 0.1f, 0.08f}, {0.26f, 0.09f}}, 0.045f, kChalk);
    // The prong is drawn above height 0 and flipped through it, so the flip must come before the
    // lift to the bore. The two stand 0.08 apart, with room between them for the pipe and the
    // glass ball.
    gun += (prong + prong.Scaled({1, -1, 1})).At({0, kBoreHeight, 0});
    gun += Hoop(0.36f, 0.042f, 0.018f, kAccent).Repeated(3, {0, 0, 0.07f}) + Hopper(0.02f, 0.85f);
    return gun + Ball(0.03f, 8).At({0, kBoreHeight, muzzle - 0.03f}).Mapped(kGlass);
}

// Values go by position, so the LASERRIFLE row has to name a left grip in order to set the value
// after it. The other rows stop at the builder and take the defaults for the rest.
constexpr Design kRifles[] = {
    {WEAPONMESH::RIFLE, {Print::Sash, 0x2f7bff, 0xffffff, 0xff8a1e}, kMagenta, 0.56f, Rookie},
    {WEAPONMESH::UMP45, {Print::Plain, 0xffcf24, 0x33364d, 0x33364d}, kOrange, 0.45f, Bumblebee},
    {WEAPONMESH::AK47, {Print::Tiger, 0xff8a1e, 0x33364d, 0xfff1d6}, kLime, 0.6f, TigerTail},
    {WEAPONMESH::BIZON, {Print::Dots, 0x8a4dff, 0xffd93d, 0xffd93d}, kLime, 0.56f, Corkscrew},
    {WEAPONMESH::MP7, {Print::Waves, 0x27c46b, 0x12804a, 0xffd93d}, kCyan, 0.47f, Sprinkler},
    {WEAPONMESH::P90, {Print::Waves, 0x3d9be9, 0xffffff, 0xff5470}, kMagenta, 0.48f, Sharkbite},
    {WEAPONMESH::RUGER10, {Print::Sash, 0xc9803f, 0x9c5a28, 0xf03a47}, kCyan, 0.66f, Woodpecker},
    {WEAPONMESH::M4AG, {Print::Camouflage, 0x7cc043, 0x2f7d46, 0xffe066}, kMagenta, 0.62f, JungleJam},
    {WEAPONMESH::MP9, {Print::Dots, 0xff5fa8, 0xffffff, 0x35d6c8}, kCyan, 0.46f, Gumball},
    {WEAPONMESH::FLAMETHROWER, {Print::Flames, 0xe8262f, 0xffd22e, 0xff8a1e}, kOrange, 0.57f, HotSauce},
    {WEAPONMESH::LASERRIFLE,
     {Print::Sash, 0x4b35c9, 0x2ef2ff, 0xff2d95},
     kCyan,
     0.62f,
     NeonRay,
     kLongGunLeftGrip,
     0.8f},
};

}  // namespace

std::span<const Design> Rifles() {
    return kRifles;
}

}  // namespace zv::content::guns
