/*
 * Builds the shapes of ten heavy guns and lists them in the table that HeavyGuns hands out. A
 * builder takes `muzzle`, the z of the gun's front end, and adds up parts: the body stands at
 * fixed z, while barrel ends and nozzles are measured back from the muzzle. Neighbouring parts
 * overlap a little, so that no gap shows where they meet. The builders share no state and can be
 * called in any order.
 */
#include "content/guns/gun_designs.h"

namespace zv::content::guns {
namespace {

/// Thin barrels in a ring round the bore, held by two collars.
Shape BarrelRing(int count, float back, float front, float radius, Rect collar) {
    // The ring is laid out round the axis through the origin, since that is the line the copies
    // turn about. Lifting a barrel to the bore first would swing them round the wrong centre.
    const Shape barrels = Rod({0, radius, back}, {0, radius, front}, radius * 0.42f).Around(count, kForward);
    const Shape drops = Dome(Vec3(radius * 0.36f), 5).Along(kForward).At({0, radius, front}).Around(count, kForward);
    // The collars are added outside the lift, as Hoop takes no height. Their size follows
    // `radius`: at 0.046 the front one is 0.0759 and the back one 0.0828.
    return (barrels.Mapped(kSteel) + drops.Mapped(kPaint)).At({0, kBoreHeight, 0}) +
           Hoop(front - 0.05f, radius * 1.65f, 0.04f, collar) + Hoop(back + 0.03f, radius * 1.8f, 0.07f, collar);
}

Shape DoubleDip(float muzzle) {
    const Shape barrel = Pipe(0.12f, muzzle - 0.04f, 0.034f, kSteel) + Nozzle(muzzle, 0.08f, 0.04f, 1.15f, kAccent);
    return Grip(kSecond) + Receiver(-0.08f, 0.15f, 0.115f, 0.135f) + Stock(-0.08f, kSecond) + Pump(kSecond) +
           barrel.At({0.04f, 0, 0}).Paired() + Globe({0, 0.225f, 0.03f}, 0.06f);
}

Shape PuddlePump(float muzzle) {
    Shape gun = Grip() + Receiver(-0.09f, 0.17f, 0.125f) + Tank(-0.08f, kSecond) + Pump(kAccent) + Hopper(0.05f, 0.9f);
    gun += Pipe(0.16f, muzzle - 0.04f, 0.035f, kMain) + Lowered(Pipe(0.15f, muzzle - 0.12f, 0.022f, kSteel, 6), 0.07f);
    // Clamps the two tubes together near the front. With a muzzle of 0.6 it spans 0.43 to 0.47,
    // and the lower tube ends at 0.48, just poking through.
    gun += Block(muzzle - 0.17f, muzzle - 0.13f, 0.085f, 0.15f, 0.082f, kSecond);
    return gun + Nozzle(muzzle, 0.09f, 0.043f, 1.3f, kAccent);
}

Shape Fanfare(float muzzle) {
    Shape gun = Grip(kSecond) + Receiver(-0.09f, 0.13f) + Stock(-0.09f, kSecond) + Globe({0, 0.235f, 0.01f}, 0.062f);
    // Points are radius and z. The first z is fixed and the rest follow the muzzle, so the muzzle
    // must lie beyond 0.32 or the profile would fold back on itself.
    gun += Spun({{0.028f, 0.12f}, {0.032f, muzzle - 0.2f}, {0.05f, muzzle - 0.1f}, {0.08f, muzzle - 0.04f}}, kMain, 10);
    gun += Nozzle(muzzle, 0.05f, 0.078f, 1.55f, kMain);
    gun += Hose({{0, 0.1f, 0.15f}, {0, 0.03f, 0.16f}, {0, 0.02f, 0.33f}, {0, 0.1f, 0.36f}}, kMain);
    const Shape valve = Rod({0, 0.02f, 0}, {0, 0.19f, 0}, 0.014f, 5).Mapped(kSteel) +
                        Dome({0.022f, 0.02f, 0.022f}, 6).At({0, 0.185f, 0}).Mapped(kAccent);
    return gun + valve.At({0, 0, 0.2f}).Repeated(3, {0, 0, 0.048f});
}

Shape LongShot(float muzzle) {
    Shape gun = Grip() + ForeGrip() + Receiver(-0.1f, 0.36f, 0.1f, 0.075f) + Tank(-0.09f, kSecond);
    gun += Scope(-0.08f, 0.22f, 0.044f, kRubber) + Globe({0, 0.215f, 0.3f}, 0.048f);
    return gun + Pipe(0.35f, muzzle - 0.05f, 0.021f, kSteel) + Nozzle(muzzle, 0.14f, 0.033f, 1, kAccent);
}

Shape Icicle(float muzzle) {
    Shape gun = Grip(kSecond) + ForeGrip(kSecond) + Scope(-0.07f, 0.22f, 0.042f, kSecond);
    gun += Plate({{-0.3f, 0.18f},
                  {-0.16f, 0.14f},
                  {0.05f, 0.175f},
                  {0.4f, 0.15f},
                  {0.34f, 0.065f},
                  {-0.12f, 0.06f},
                  {-0.3f, -0.02f},
                  {-0.26f, 0.08f}},
                 0.075f, kPrint);
    gun += Spun({{0.03f, 0.35f}, {0.045f, 0.44f}, {0.018f, muzzle - 0.03f}}, kGlass, 5);
    // Tilted first, then moved out and ringed, so that the shards lean alike from the axis. The
    // foot is 0.02 out, inside glass whose radius is about 0.033 at z 0.37, so a shard seems to
    // grow from the barrel.
    const Shape shard = Cone(0.02f, 0.13f, 4).Turned({55, 0, 0}).At({0, 0.02f, 0.37f}).Around(5, kForward);
    return gun + shard.At({0, kBoreHeight, 0}).Mapped(kChalk) + Nozzle(muzzle, 0.06f, 0.026f, 1.1f, kSecond);
}

Shape FineLiner(float muzzle) {
    Shape gun = Grip() + ForeGrip() + Scope(-0.06f, 0.26f, 0.046f, kSecond);
    gun += Pipe(-0.18f, muzzle - 0.2f, 0.055f, kMain, 6).Smoothed(30) + Hoop(-0.19f, 0.062f, 0.06f, kSteel);
    gun += Spun({{0, -0.3f}, {0.042f, -0.295f}, {0.054f, -0.275f}, {0.054f, -0.2f}}, kAccent);
    // The cone ends where the tip below begins, at radius 0.021 and muzzle - 0.07. Change both
    // together, or a step shows.
    gun += Spun({{0.05f, muzzle - 0.2f}, {0.021f, muzzle - 0.07f}}, kChalk) + Hoop(0.36f, 0.06f, 0.025f, kSecond);
    return gun + Spun({{0.021f, muzzle - 0.07f}, {0.008f, muzzle}, {0, muzzle}}, kPaint) + Bipod(0.44f, kAccent);
}

Shape Masterpiece(float muzzle) {
    Shape gun = Grip(kSecond) + ForeGrip(kSecond) + Receiver(-0.12f, 0.46f, 0.13f, 0.095f) + Stock(-0.12f, kMain);
    gun += Scope(-0.1f, 0.24f, 0.052f, kSecond) + Hopper(0.38f, 0.75f) + Bipod(0.48f, kAccent);
    gun += Pipe(0.45f, muzzle - 0.1f, 0.028f, kSecond) + Hoop(0.6f, 0.04f, 0.025f, kMain);
    // With a muzzle of 0.86 the block spans 0.72 to 0.83 and hides the pipe's end at 0.76.
    return gun + Block(muzzle - 0.14f, muzzle - 0.03f, kBoreHeight, 0.08f, 0.14f, kMain) +
           Nozzle(muzzle, 0.04f, 0.032f, 1, kAccent);
}

Shape DrumRoll(float muzzle) {
    Shape gun = Grip() + ForeGrip() + Receiver(-0.11f, 0.27f, 0.125f, 0.1f) + Stock(-0.11f, kSecond);
    gun += Drum({0, 0.25f, 0.1f}, 0.105f, 0.1f, kAccent) + Pipe(0.26f, muzzle - 0.04f, 0.032f, kRubber);
    // The hoops stand at 0.31, 0.358, 0.406 and 0.454 whatever the muzzle, so a much shorter
    // barrel would not reach the last ones.
    return gun + Hoop(0.31f, 0.05f, 0.02f, kSteel).Repeated(4, {0, 0, 0.048f}) +
           Nozzle(muzzle, 0.09f, 0.036f, 1.45f, kMain);
}

Shape Downpour(float muzzle) {
    const Shape cloud = Ball(0.07f, 8).At({0, 0.26f, 0.07f}) + Ball(0.052f, 8).At({0, 0.235f, -0.01f}) +
                        Ball(0.05f, 8).At({0, 0.235f, 0.15f});
    return Grip() + ForeGrip() + Receiver(-0.12f, 0.28f, 0.15f, 0.12f) + Tank(-0.11f, kAccent, 0.06f) +
           cloud.Mapped(kChalk) + BarrelRing(3, 0.27f, muzzle, 0.036f, kAccent);
}

Shape RoofTopGun(float muzzle) {
    Shape gun = Grip() + ForeGrip() + Receiver(-0.16f, 0.3f, 0.16f, 0.14f) + Tank(-0.14f, kRubber, 0.062f);
    gun += Hopper(0.1f, 1.3f) + Drum({0.11f, 0.09f, 0.12f}, 0.085f, 0.08f, kSecond);
    return gun + BarrelRing(6, 0.29f, muzzle, 0.046f, kMain);
}

// Rows hold the builder itself, not a shape, so the table can be constexpr and nothing is modelled
// until a builder is called.
constexpr Design kHeavyGuns[] = {
    {WEAPONMESH::SHOTGUN, {Print::Waves, 0xff8fc0, 0x8c4a24, 0x6fe3c1}, kMagenta, 0.5f, DoubleDip},
    {WEAPONMESH::BENELLI, {Print::Waves, 0xffcf24, 0x2f7bff, 0xf03a47}, kCyan, 0.6f, PuddlePump},
    {WEAPONMESH::BERETTA, {Print::Zigzag, 0xffc233, 0xc2203c, 0xffffff}, kLime, 0.58f, Fanfare},
    {WEAPONMESH::SNIPER, {Print::Chevrons, 0xf03a47, 0xffffff, 0xffd93d}, kLime, 0.78f, LongShot},
    {WEAPONMESH::ARMALITE, {Print::Flames, 0x3d8bff, 0xeaf7ff, 0x9fe3ff}, kCyan, 0.8f, Icicle},
    {WEAPONMESH::AWP009, {Print::Plain, 0xffc21f, 0x1d9e63, 0xff8fb0}, kMagenta, 0.8f, FineLiner},
    {WEAPONMESH::BARRETT, {Print::Splats, 0xffc933, 0x5b2bd1, 0xff2d95}, kCyan, 0.86f, Masterpiece},
    {WEAPONMESH::AR, {Print::Zigzag, 0xe8303f, 0x27408f, 0xffffff}, kOrange, 0.6f, DrumRoll},
    {WEAPONMESH::SMG5, {Print::Dots, 0x4a4fc9, 0x8fe0ff, 0xffd93d}, kCyan, 0.62f, Downpour},
    {WEAPONMESH::MACHINEGUN, {Print::Sash, 0xff8a1e, 0x33364d, 0xffd93d}, kLime, 0.72f, RoofTopGun},
};

}  // namespace

// The array has static storage, so the span stays valid after the return, and its length follows
// the rows.
std::span<const Design> HeavyGuns() {
    return kHeavyGuns;
}

}  // namespace zv::content::guns
