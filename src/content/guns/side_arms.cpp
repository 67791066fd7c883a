/*
 * Builds three pistols and two melee tools and lists them in the table that SideArms hands out.
 * The pistols lie along z and end at `muzzle`, while the tools rise along y from the fist. The
 * tools ignore the muzzle but still take a float, so that the table can hold one kind of builder.
 */
#include "content/guns/gun_designs.h"

namespace zv::content::guns {
namespace {

Shape Pipsqueak(float muzzle) {
    Shape gun = Grip() + Receiver(-0.07f, 0.2f, 0.1f, 0.078f) + Globe({0, 0.22f, 0.02f}, 0.055f);
    gun += Lowered(Pipe(0.11f, 0.21f, 0.018f, kSteel, 6), 0.06f) + Sight(0.165f, 0.155f, kAccent);
    return gun + Nozzle(muzzle, 0.08f, 0.033f, 1.15f, kAccent);
}

Shape Zapper(float muzzle) {
    Shape gun = Grip(kSecond) + Pipe(0.12f, muzzle - 0.03f, 0.014f, kSteel, 6);
    // The profile ends at radius 0.014, the same as the barrel's, so the body runs smoothly into
    // the pipe that starts inside it.
    gun += Spun({{0, -0.12f}, {0.045f, -0.09f}, {0.072f, -0.02f}, {0.07f, 0.05f}, {0.045f, 0.12f}, {0.014f, 0.16f}},
                kPrint, 12);
    gun += Plate({{-0.15f, 0.25f}, {-0.08f, 0.15f}, {0.07f, 0.17f}, {-0.03f, 0.235f}}, 0.024f, kAccent);
    gun += Hoop(0.17f, 0.058f, 0.016f, kAccent) + Hoop(0.205f, 0.047f, 0.016f, kAccent) +
           Hoop(0.24f, 0.036f, 0.016f, kAccent);
    return gun + Ball(0.03f, 8).At({0, kBoreHeight, muzzle - 0.03f}).Mapped(kPaint);
}

Shape SixSplatter(float muzzle) {
    // Six copies 0.042 from the axis have their centres 0.042 apart, twice the radius of 0.021, so
    // they just touch. They reach 0.063 out and so bulge from the drum of 0.054.
    const Shape chamber = Capsule({0, 0.042f, 0.025f}, {0, 0.042f, 0.105f}, 0.021f, 0.021f, 5).Around(6, kForward);
    Shape gun = Grip(kSecond) + Block(-0.06f, 0.01f, 0.115f, 0.115f, 0.062f, kMain) + Pipe(0, 0.115f, 0.054f, kSteel);
    gun += chamber.At({0, kBoreHeight, 0}).Mapped(kPaint) + Block(0.12f, muzzle - 0.04f, 0.11f, 0.085f, 0.058f, kPrint);
    // The strap bridges the drum, from the rear block, which ends at 0.01, to the barrel block,
    // which starts at 0.12.
    gun += Block(-0.03f, 0.17f, 0.182f, 0.026f, 0.04f, kMain) + Sight(-0.045f, 0.15f, kRubber) +
           Sight(muzzle - 0.08f, 0.14f, kAccent);
    return gun + Nozzle(muzzle, 0.06f, 0.033f, 1.15f, kAccent);
}

/// Melee things stand up out of the fist.
Shape Brush(float) {
    Shape brush = Lathe({{0, -0.11f}, {0.03f, -0.09f}, {0.022f, 0.03f}, {0.03f, 0.15f}}, 8, 80).Mapped(kMain);
    brush += Block(-0.08f, 0.08f, 0.16f, 0.06f, 0.055f, kMain) + Block(-0.085f, 0.085f, 0.215f, 0.07f, 0.06f, kSteel);
    brush += Plate({{-0.078f, 0.24f}, {0.078f, 0.24f}, {0.09f, 0.34f}, {-0.09f, 0.34f}}, 0.05f, kSecond);
    // The paint is 0.06 thick against 0.05 for the bristles, so it wraps them on both faces
    // instead of flickering in the same plane.
    return brush + Plate({{-0.094f, 0.3f},
                          {-0.05f, 0.325f},
                          {-0.02f, 0.28f},
                          {0.03f, 0.325f},
                          {0.094f, 0.31f},
                          {0.1f, 0.42f},
                          {-0.1f, 0.39f}},
                         0.06f, kPaint);
}

Shape Roller(float) {
    Shape roller = Capsule({0, -0.08f, 0}, {0, 0.1f, 0}, 0.03f, 0.026f).Mapped(kMain);
    // The wire's last point, z -0.1, lies inside the roller, which spans -0.13 to 0.15.
    roller +=
        Hose({{0, 0.1f, 0}, {0, 0.22f, -0.01f}, {0, 0.29f, -0.16f}, {0, 0.4f, -0.17f}, {0, 0.41f, -0.1f}}, kSteel);
    return roller + Cylinder(0.06f, 0.28f, 12, 0.018f).Along(kForward).At({0, 0.41f, 0.01f}).Mapped(kPaint);
}

// KNIFE gives two colours and PAN one, since Brush maps nothing to kAccent and Roller uses neither
// kSecond nor kAccent. A builder that starts to use another slot needs its colour added here.
constexpr Design kSideArms[] = {
    {WEAPONMESH::PISTOL, {Print::Splats, 0x22c7b8, 0xffffff, 0xffd93d}, kOrange, 0.27f, Pipsqueak, kPistolLeftGrip},
    {WEAPONMESH::TOYGUN, {Print::Sash, 0xf03a47, 0xffffff, 0xffd93d}, kLime, 0.32f, Zapper, kPistolLeftGrip},
    {WEAPONMESH::HG, {Print::Sash, 0xffc233, 0x8c4a24, 0xf03a47}, kMagenta, 0.36f, SixSplatter, kPistolLeftGrip},
    {WEAPONMESH::KNIFE, {Print::Plain, 0xf03a47, 0xf2d9a0}, kCyan, 0.1f, Brush, kPistolLeftGrip},
    {WEAPONMESH::PAN, {Print::Plain, 0xffcf24}, kMagenta, 0.1f, Roller, kPistolLeftGrip},
};

}  // namespace

std::span<const Design> SideArms() {
    return kSideArms;
}

}  // namespace zv::content::guns
