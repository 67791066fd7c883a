/*
 * Models the heads and the things worn on the body, and lists them in a table with each
 * character's proportions. A row holds functions, so its shapes are made only when those are
 * called. Head functions work round an origin in the middle of the head and bind nothing, while
 * gear functions place parts in the rig's bind pose and bind them to Spine2 or Hips. Chained calls
 * apply in order: a part turned before it is moved spins in place, and one turned afterwards
 * swings round the origin.
 */
#include "content/fighters/cast.h"

#include "combat/looks/male_character_customization.h"

namespace zv::content::fighters {
namespace {

using Accessory = Vantor::MaleAccessory;

/// Worn between the shoulder blades.
Shape OnBack(const Shape& part) {
    return On(Bone::Spine2, part);
}

// The radius of 0.237 is repeated in the Goggles calls of JamesHead, LacyHead, LisaHead and
// VacyHead, so change them together. A cap over the hair needs a larger one, such as the 0.25 in
// JamesHead.
Shape Hair(float napeDegrees = 130) {
    return Shell(0.237f, 62, napeDegrees).Mapped(kHair);
}

Shape Skirt(Rect color) {
    const Shape frill = Surface(16, 3, [](float u, float v) {
        constexpr Vec2 kProfile[] = {{0.17f, 0.94f}, {0.27f, 0.87f}, {0.32f, 0.78f}, {0.15f, 0.83f}};
        // v is a fraction of the 3 rows, and rounding recovers the row number where truncating
        // could land one too low.
        const Vec2 row = kProfile[RoundToInt(v * 3)];
        // Odd columns are drawn in by a tenth to make the frill, for example from 0.32 to 0.288.
        // Columns 0 and 16 are the same place and both even, so the ring closes; an odd number of
        // columns would leave a step there.
        const float radius = row.x * (RoundToInt(u * 16) % 2 == 0 ? 1 : 0.9f);
        return Vec3(std::sin(-2 * kPi * u) * radius, row.y, std::cos(2 * kPi * u) * radius * 0.85f);
    });
    return On(Bone::Hips, Cloth(frill, color));
}

// Returned unbound, so callers pass it through OnBack. It is tilted before it is lifted, as
// tilting it at neck height would swing it away from the neck.
Shape Scarf(Rect color) {
    return Cloth(Torus(0.135f, 0.055f, 10, 5).Turned({10, 0, 0}).At({0, 1.49f, 0}), color);
}

/// An upright air bottle.
Shape Bottle(Vec3 centre, float radius, float height, Rect color) {
    // The ends are round, so their centres sit one radius in from the full height: 0.4 tall with
    // radius 0.095 puts them at -0.105 and 0.105, and the tips at -0.2 and 0.2. The height must be
    // more than two radii.
    const Shape body =
        Capsule({0, radius - height / 2, 0}, {0, height / 2 - radius, 0}, radius, radius, 8).Mapped(color);
    const Shape band = Lathe({{radius + 0.006f, -0.03f}, {radius + 0.006f, 0.03f}}, 8).Mapped(kRubber);
    return (body + band + Cylinder(0.028f, 0.07f, 5).At({0, height / 2 + 0.015f, 0}).Mapped(kSteel)).At(centre);
}

// The captain: a finned helmet and a full mask.
Shape CaptainHead() {
    return Helmet() + Goggles(kRubber, 0.25f) + MouthGuard() + EarCups(kAccent) + Peak(0.12f, kMain) +
           Fin({{0.16f, 0.17f}, {0.06f, 0.3f}, {-0.22f, 0.33f}, {-0.17f, 0.24f}, {-0.22f, 0.08f}}, 0.05f, kAccent);
}

// A skater with his cap on backwards and his board on his back.
Shape JamesHead() {
    // Only the peak is moved and turned, as those calls apply before the plus. Being moved first,
    // it swings round to the back, and 165 degrees instead of 180 leaves it a little askew.
    const Shape cap =
        Cloth(Shell(0.25f, 62, 78), kAccent) + Peak(0.17f, kMain).At({0, -0.07f, 0.035f}).Turned({0, 165, 0});
    return Face() + Hair(118) + cap + Goggles(kChalk, 0.237f) +
           Fringe().Scaled({0.62f, 0.86f, 1}).At({0, 0.015f, 0.015f}) + EarCups(kSkin, 0.05f, 0.205f);
}

Gear JamesGear(const Physique&) {
    Shape board = Pillow({0.25f, 0.8f, 0.045f}, 0.45f, 10).Mapped(kAccent);
    // One wheel becomes four: Paired mirrors it across x = 0, and Repeated adds a copy 0.44
    // higher, giving heights of -0.22 and 0.22. This relies on the board being upright and
    // centred, so its tilt comes last.
    board += Cylinder(0.045f, 0.05f, 6)
                 .Along(kRight)
                 .At({0.09f, -0.22f, -0.065f})
                 .Paired()
                 .Repeated(2, {0, 0.44f, 0})
                 .Mapped(kChalk);
    board += Box({0.16f, 0.035f, 0.06f}).At({0, -0.22f, -0.045f}).Repeated(2, {0, 0.44f, 0}).Mapped(kSteel);
    board += Extrude(StarOutline(5, 0.095f, 0.045f), 0.02f).At({0, 0, -0.02f}).Mapped(kMain);
    return {{"Skateboard", OnBack(board.Turned({0, 0, 32}).At({0, 1.2f, -0.225f}))},
            {Accessory::kScarf, OnBack(Scarf(kMain))}};
}

// A bearded heavyweight with a crest of hair and twin tanks.
Shape JohnHead() {
    // The bare scalp is a shell in kSkin, and the crest takes kLens, so neither follows kHair.
    return Face() + Cloth(Shell(0.222f, 70, 100), kSkin) + Goggles(kRubber, 0.222f) + Beard() +
           EarCups(kSkin, 0.05f, 0.2f) +
           Fin({{0.17f, 0.1f},
                {0.22f, 0.3f},
                {0.1f, 0.28f},
                {0.07f, 0.39f},
                {-0.03f, 0.3f},
                {-0.12f, 0.37f},
                {-0.15f, 0.24f},
                {-0.29f, 0.24f},
                {-0.19f, 0.05f}},
               0.085f, kLens);
}

Gear JohnGear(const Physique&) {
    // At x = 0.11 with radius 0.1, each tank stops 0.01 short of the middle, so the pair stand
    // 0.02 apart. The bands narrow that to 0.008.
    return {{"Tanks", OnBack(Bottle({0.11f, 1.27f, -0.29f}, 0.1f, 0.48f, kAccent).Paired())}};
}

// Pigtails, a frilled skirt and a bow.
Shape LacyHead() {
    const Shape pigtail = Lock({{{0.17f, 0.15f, -0.05f}, 0.04f},
                                {{0.3f, 0.22f, -0.07f}, 0.085f},
                                {{0.41f, 0.08f, -0.08f}, 0.1f},
                                {{0.38f, -0.1f, -0.08f}, 0.06f},
                                {{0.45f, -0.2f, -0.08f}, 0}},
                               8) +
                          Ball(0.06f, 6).At({0.205f, 0.18f, -0.05f}).Mapped(kAccent);
    return Face() + Hair() + Fringe() + Goggles(kAccent, 0.237f, kAccent) + pigtail.Paired();
}

Gear LacyGear(const Physique&) {
    // The loop is moved out and then turned, which swings it about the knot. The knot joins after
    // Paired, so it is not doubled.
    const Shape loop = Egg({0.12f, 0.085f, 0.045f}, 8).At({0.125f, 0, 0}).Turned({0, 0, 18}).Paired() + Ball(0.055f, 6);
    return {{"Skirt", Skirt(kSecond)}, {"Bow", On(Bone::Hips, loop.At({0, 1, -0.2f}).Mapped(kAccent))}};
}

// A sprinter with a sun visor and a high ponytail.
Shape LisaHead() {
    // Drifts to x = 0.14 at the tip, so it is deliberately lopsided and not paired. The torus
    // added below rings its root.
    const Shape ponytail = Lock({{{0, 0.17f, -0.12f}, 0.04f},
                                 {{0, 0.33f, -0.2f}, 0.085f},
                                 {{0.02f, 0.29f, -0.38f}, 0.115f},
                                 {{0.06f, 0.03f, -0.42f}, 0.085f},
                                 {{0.14f, -0.2f, -0.45f}, 0}},
                                8, 3);
    return Face() + Hair() + Goggles(kChalk, 0.237f, kSecond) + Peak(0.16f, kSecond) + ponytail +
           EarCups(kSkin, 0.045f, 0.205f) +
           Torus(0.06f, 0.03f, 8, 4).Turned({-30, 0, 0}).At({0, 0.225f, -0.14f}).Mapped(kSecond);
}

// Cat-eared headphones and a tail.
Shape MiaHead() {
    // The inner ear is pushed forward to show: its half depth of 0.055 * 0.5 = 0.0275 plus 0.033
    // reaches 0.0605, just past the outer ear's 0.095 * 0.55 = 0.052.
    const Shape ear = Cone(0.095f, 0.19f, 6).Scaled({1, 1, 0.55f}).Mapped(kChalk) +
                      Cone(0.055f, 0.13f, 4).Scaled({1, 1, 0.5f}).At({0, 0.015f, 0.033f}).Mapped(kAccent);
    // A whole ring is stood up across the head, then cut through the middle to leave the half over
    // the top.
    const Shape band = Torus(0.255f, 0.026f, 14, 4).Along(kForward).Clipped({}, kUp).Mapped(kChalk);
    // Each ear is raised 0.235 and then turned, so it slides round the head to about x = 0.13, y =
    // 0.2 and leans outwards.
    return Face() + Shell(0.245f, 62, 142).Mapped(kHair) + Fringe() + Goggles(kAccent, 0.245f) +
           EarCups(kChalk, 0.1f, 0.245f) + band + ear.At({0, 0.235f, 0}).Turned({0, 0, -33}).Paired();
}

Gear MiaGear(const Physique&) {
    // The root lies inside the seat of the trousers, and the ball covers the far end.
    const Shape tail = Tube({{{0, 0.9f, -0.12f}, 0.035f},
                             {{0.03f, 0.8f, -0.33f}, 0.042f},
                             {{0.18f, 0.92f, -0.45f}, 0.048f},
                             {{0.24f, 1.12f, -0.4f}, 0.052f}},
                            6, 3);
    return {
        {"Tail", On(Bone::Hips, Cloth(tail, kChalk) + Cloth(Ball(0.07f, 6).At({0.245f, 1.14f, -0.395f}), kAccent))}};
}

// Hooded, with flying ribbons and two brushes for swords.
Shape NinjaHead() {
    const Shape ribbon = Tube({{{0, 0.1f, -0.22f}, 0.02f},
                               {{0.1f, 0.14f, -0.34f}, 0.045f},
                               {{0.22f, 0.05f, -0.42f}, 0.05f},
                               {{0.36f, 0.1f, -0.5f}, 0}},
                              4, 2);
    // The second ribbon is mirrored and then turned a little, so the two do not hang as exact
    // twins.
    const Shape band = Torus(0.195f, 0.036f, 12, 4).Turned({-6, 0, 0}).At({0, 0.125f, 0}) + ribbon +
                       ribbon.Mirrored().Turned({-18, 8, 0});
    const Shape hood = Ball(0.232f, 16);
    const Shape topknot = Lock({{{0, 0.2f, -0.05f}, 0.03f}, {{0, 0.31f, -0.09f}, 0.065f}, {{0, 0.35f, -0.24f}, 0}});
    return Cloth(hood, kMain) + topknot + Goggles(kRubber, 0.225f, kMain) + Cloth(band, kAccent);
}

Gear NinjaGear(const Physique&) {
    const Shape brush = Rod({0, -0.36f, 0}, {0, 0.3f, 0}, 0.025f).Mapped(kChalk) +
                        Rod({0, 0.28f, 0}, {0, 0.36f, 0}, 0.036f).Mapped(kSteel) +
                        Lathe({{0.03f, 0.36f}, {0.062f, 0.43f}, {0.04f, 0.51f}, {0, 0.6f}}, 6, 180).Mapped(kLens);
    // The tilt comes before the pairing, so the mirrored brush leans the other way and the two
    // cross over the spine. Without the tilt, the copy would lie exactly on the original.
    return {{"Brushes", OnBack(brush.Turned({0, 0, 42}).At({0, 1.25f, -0.2f}).Paired())},
            {Accessory::kScarf, OnBack(Scarf(kAccent))}};
}

// A walking boiler: one lamp for an eye, and two chimneys.
Shape BoilerHead() {
    const Shape pot =
        Lathe({{0.1f, -0.2f}, {0.17f, -0.17f}, {0.222f, -0.04f}, {0.222f, 0.1f}, {0.17f, 0.2f}, {0, 0.24f}}, 18, 60)
            .Mapped(kMain);
    const Shape whistle = Lathe({{0.025f, 0.22f}, {0.025f, 0.3f}, {0.06f, 0.31f}, {0, 0.37f}}, 6).Mapped(kAccent);
    return pot + whistle + Goggles(kAccent, 0.225f, kSteel) + MouthGuard() + EarCups(kSteel, 0.06f, 0.24f);
}

Gear BoilerGear(const Physique&) {
    const Shape chimney =
        Tube({{{0.08f, 1.12f, -0.22f}, 0.055f}, {{0.2f, 1.22f, -0.31f}, 0.055f}, {{0.25f, 1.68f, -0.28f}, 0.055f}}, 6,
             2)
            .Mapped(kSteel) +
        Lathe({{0.05f, 0}, {0.095f, 0.12f}, {0.07f, 0.13f}, {0, 0.06f}}, 8).At({0.25f, 1.66f, -0.28f}).Mapped(kRubber);
    // A stack with y as its axis: half lengths of 0.04, 0.045 and 0.05 put the dial 0.005 above
    // the rim and the needle 0.005 above the dial. The needle is turned about that axis before the
    // whole gauge is tipped to face along the body.
    const Shape gauge = Cylinder(0.1f, 0.08f, 8).Mapped(kAccent) + Cylinder(0.075f, 0.09f, 8).Mapped(kChalk) +
                        Box({0.018f, 0.1f, 0.07f}).At({0, 0, 0.025f}).Turned({0, 40, 0}).Mapped(kMain);
    return {{"Chimneys", OnBack(chimney.Paired() + gauge.Along(kForward).At({0, 1.28f, -0.24f}))}};
}

// A cloud of hair, hoop earrings and a boom box.
Shape RiaHead() {
    Shape curls = Ball(0.25f, 10).At({0, 0.09f, -0.07f}) + Ball(0.13f, 8).At({0, 0.2f, 0.1f}) +
                  Ball(0.16f, 8).At({0, 0.15f, -0.22f});
    // Curls at -94, -47, 0, 47 and 94 degrees. Each is lifted 0.2, swung round the origin and only
    // then raised by 0.09, so they arch round a centre at y = 0.09.
    for (int i = -2; i <= 2; ++i)
        curls += Ball(0.15f, 8).At({0, 0.2f, -0.07f}).Turned({0, 0, 47.0f * i}).At({0, 0.09f, 0});
    const Shape hoop = Torus(0.055f, 0.012f, 8, 3).Along({1, 0, 1}).At({0.225f, -0.13f, 0.02f}).Mapped(kMain);
    return Face() + Cloth(curls, kHair) + Goggles(kMain, 0.22f) + hoop.Paired() +
           Extrude(StarOutline(5, 0.085f, 0.042f), 0.04f)
               .Turned({-25, -35, 0})
               .At({-0.2f, 0.23f, 0.085f})
               .Mapped(kSecond);
}

Gear RiaGear(const Physique&) {
    const Shape speaker = Lathe({{0.092f, 0}, {0.085f, 0.02f}, {0.068f, 0.02f}}, 8).Mapped(kChalk) +
                          Lathe({{0.068f, 0.02f}, {0.025f, 0.004f}, {0, 0.025f}}, 8).Mapped(kRubber);
    // The box is 0.15 deep, so z = -0.075 is its rear face, where the speakers look away from the
    // wearer.
    const Shape box = RoundedBox({0.48f, 0.26f, 0.15f}, 0.04f).Mapped(kSecond) +
                      speaker.Along(-kForward).At({0.13f, -0.01f, -0.075f}).Paired() +
                      Box({0.055f, 0.11f, 0.02f}).At({0, 0, -0.075f}).Mapped(kAccent);
    return {{"BoomBox", OnBack(box.Turned({0, 0, -10}).At({0, 1.22f, -0.225f}))}};
}

// A ranger: wide hat, moustache and bedroll.
Shape RobertHead() {
    // The warp lifts the brim at the sides by 4.5 times the fourth power of x: about 0.104 at the
    // rim's 0.39, but only 0.011 at 0.22, where the crown begins. From y = 0.2 upwards nothing
    // moves, so the crown keeps its shape. The last point drops to 0.32 to dent the top.
    const Shape hat = Lathe({{0.19f, 0.11f},
                             {0.39f, 0.115f},
                             {0.39f, 0.14f},
                             {0.22f, 0.145f},
                             {0.185f, 0.33f},
                             {0.11f, 0.36f},
                             {0, 0.32f}},
                            14, 70)
                          .Warped([](Vec3 p) { return p + kUp * (p.y < 0.2f ? 4.5f * p.x * p.x * p.x * p.x : 0); }, 70);
    const Shape moustache = Lock({{{0, -0.1f, 0.205f}, 0.02f},
                                  {{0.06f, -0.12f, 0.2f}, 0.038f},
                                  {{0.125f, -0.115f, 0.185f}, 0.022f},
                                  {{0.17f, -0.075f, 0.19f}, 0}},
                                 5, 1);
    // Hat and hatband are bracketed together so that one turn tilts both.
    return Face() + Shell(0.236f, 60, 120).Mapped(kHair) + Goggles(kRubber, 0.236f) + moustache.Paired() +
           (Cloth(hat, kArmour) + Cloth(Lathe({{0.228f, 0.145f}, {0.216f, 0.205f}}, 14), kAccent)).Turned({-9, 0, 0});
}

Gear RobertGear(const Physique&) {
    const Shape pack = RoundedBox({0.36f, 0.34f, 0.18f}, 0.06f).At({0, 1.18f, -0.24f});
    const Shape pouch = RoundedBox({0.22f, 0.15f, 0.08f}, 0.03f).At({0, 1.13f, -0.34f});
    const Shape bedroll = Cylinder(0.085f, 0.54f, 8, 0.025f).Along(kRight).At({0, 1.41f, -0.25f});
    return {{"Backpack", OnBack(Cloth(pack, kArmour) + Cloth(bedroll, kAccent))},
            {Accessory::kPouch, OnBack(Cloth(pouch, kArmour))},
            {Accessory::kScarf, OnBack(Scarf(kAccent))}};
}

// A clockwork toy with a screen for a face.
Shape TickTockHead() {
    // Only the front half is kept. Its cut side ends up at z = 0.165, hidden inside the head,
    // whose face is at 0.2, and its front at 0.165 + 0.05 = 0.215 stands 0.015 proud.
    const Shape screen = RoundedBox({0.41f, 0.27f, 0.1f}, 0.045f, 2).Clipped({}, kForward).Projected(-kRight);
    // Trims 12% of the width from each side and none of the height, so the middle 76% of kVisor
    // fills the screen.
    const Rect middleOfVisor{kVisor.min + kVisor.size() * Vec2(0.12f, 0), kVisor.max - kVisor.size() * Vec2(0.12f, 0)};
    const Shape aerial = Rod({0.03f, 0.17f, 0}, {0.17f, 0.38f, 0}, 0.012f, 4).Mapped(kSteel) +
                         Ball(0.045f, 6).At({0.17f, 0.38f, 0}).Mapped(kAccent);
    return RoundedBox({0.52f, 0.39f, 0.4f}, 0.09f, 2).At({0, 0.01f, 0}).Mapped(kArmour) +
           screen.At({0, 0.01f, 0.165f}).Mapped(middleOfVisor) + EarCups(kSecond, 0.09f, 0.255f) + aerial.Paired() +
           Box({0.24f, 0.025f, 0.02f}).At({0, -0.05f, -0.2f}).Repeated(3, {0, 0.06f, 0}).Mapped(kSecond);
}

Gear TickTockGear(const Physique&) {
    // Each loop reaches 0.095 + 0.035 - 0.125 = 0.005 past the middle, so the two join. The tilt
    // in the next statement then turns loops and shaft as one.
    const Shape key =
        Torus(0.095f, 0.035f, 10, 5).Along(kForward).At({0.125f, 0, -0.2f}).Paired() + Rod({}, {0, 0, -0.23f}, 0.04f);
    return {{"Key", OnBack(key.Turned({0, 0, 20}).At({0, 1.26f, -0.16f}).Mapped(kAccent))}};
}

// A human cannonball with a pointed helmet and a rocket.
Shape CometHead() {
    const Shape point =
        Lathe({{0.15f, 0.195f}, {0.085f, 0.3f}, {0, 0.4f}}, 10, 180).Turned({-18, 0, 0}).Mapped(kAccent);
    // Drawn as a fin in the middle plane of the head, then moved out 0.262 to the side and
    // mirrored.
    const Shape wing =
        Fin({{0.06f, -0.02f}, {0.02f, 0.1f}, {-0.22f, 0.24f}, {-0.14f, 0.1f}, {-0.2f, 0.07f}, {-0.08f, -0.04f}}, 0.03f,
            kSecond);
    return Face() + Helmet() + point + Goggles(kAccent, 0.25f, kSecond) +
           wing.Turned({0, -18, 0}).At({0.262f, 0, 0}).Paired();
}

Gear CometGear(const Physique&) {
    const Shape hull = Lathe({{0, -0.22f}, {0.085f, -0.22f}, {0.125f, -0.04f}, {0.115f, 0.12f}}, 10).Mapped(kChalk) +
                       Lathe({{0.118f, 0.12f}, {0.075f, 0.24f}, {0, 0.33f}}, 10).Mapped(kSecond);
    // The inner edge, at 0.07 to 0.08, is buried in the hull so that no gap shows. Around copies
    // the fin about the rocket's own axis, so the rocket is moved to the back only once it is
    // whole.
    const Shape fins =
        Extrude({{0.08f, -0.02f}, {0.22f, -0.16f}, {0.23f, -0.32f}, {0.07f, -0.2f}}, 0.03f).Around(4).Mapped(kSecond);
    const Shape flame = Lathe({{0, -0.42f}, {0.065f, -0.28f}, {0.05f, -0.22f}}, 6, 180).Mapped(kAccent);
    return {{"Rocket", OnBack((hull + fins + flame).At({0, 1.2f, -0.27f}))}};
}

// A bee: wings, feelers and a sting.
Shape VacyHead() {
    const Shape bun = Ball(0.105f, 10).At({0.235f, -0.12f, -0.09f}).Mapped(kHair);
    const Shape feeler =
        Tube({{{0.08f, 0.19f, 0.06f}, 0.014f}, {{0.15f, 0.35f, 0.08f}, 0.014f}, {{0.24f, 0.39f, 0.13f}, 0.014f}}, 4, 2)
            .Mapped(kRubber) +
        Ball(0.05f, 6).At({0.25f, 0.39f, 0.135f}).Mapped(kMain);
    return Face() + Hair() + Fringe() + bun.Paired() + Goggles(kMain, 0.237f) + feeler.Paired();
}

Gear VacyGear(const Physique&) {
    const Shape wing = Egg({0.22f, 0.11f, 0.018f}, 8).At({0.23f, 0, 0});
    // Both wings turn about the root at the origin. Scaling shrinks the lower wing's offset along
    // with its size, so it keeps the same hinge.
    const Shape wings = wing.Turned({0, 22, 28}).Mapped(kChalk) + wing.Scaled(0.72f).Turned({0, 22, -24}).Mapped(kLens);
    return {
        {"Wings", OnBack(wings.At({0, 1.3f, -0.16f}).Paired())},
        {"Sting", On(Bone::Hips, Cone(0.06f, 0.18f, 6).Along({0, -0.3f, -1}).At({0, 0.87f, -0.14f}).Mapped(kRubber))}};
}

// Dressed for the pool: fin, snorkel and rubber ring.
Shape WilliamHead() {
    const Shape snorkel = Tube({{{-0.1f, -0.15f, 0.17f}, 0.026f},
                                {{-0.24f, -0.13f, 0.1f}, 0.026f},
                                {{-0.28f, 0.05f, 0.02f}, 0.026f},
                                {{-0.29f, 0.33f, -0.02f}, 0.026f}},
                               5, 2)
                              .Mapped(kAccent) +
                          Cylinder(0.04f, 0.08f, 6).At({-0.29f, 0.35f, -0.02f}).Mapped(kSecond);
    return Face() + Shell(0.235f, 66, 135).Mapped(kMain) + Goggles(kAccent, 0.235f, kAccent) + snorkel +
           Fin({{0.13f, 0.17f}, {0.03f, 0.34f}, {-0.18f, 0.45f}, {-0.12f, 0.29f}, {-0.16f, 0.14f}}, 0.06f, kMain);
}

Gear WilliamGear(const Physique&) {
    // u runs through 60 degrees of the ring and v round its tube, which lies between 0.29 - 0.085
    // = 0.205 and 0.375 from the axis.
    const Shape sixth = Surface(3, 6, [](float u, float v) {
        const float tube = 2 * kPi * v, radius = 0.29f - 0.085f * std::cos(tube);
        return Vec3(-std::cos(u * kPi / 3) * radius, 0.085f * std::sin(tube), -std::sin(u * kPi / 3) * radius);
    });
    // Two sixths side by side in different colours, repeated three times, make six alternating
    // bands. Smoothing comes last so that it works on the whole ring.
    const Shape ring = (sixth.Mapped(kSecond) + sixth.Turned({0, 60, 0}).Mapped(kChalk)).Around(3).Smoothed();
    return {{"RubberRing", On(Bone::Hips, ring.Scaled({1, 1, 0.88f}).Turned({6, 0, 0}).At({0, 0.94f, 0}))},
            {"Bottle", OnBack(Bottle({0, 1.29f, -0.26f}, 0.095f, 0.4f, kAccent))}};
}

/// The paint tubes in the small of the back.
Gear WaistBags(const Physique& physique) {
    // The one gear function here that uses the physique, since the tubes must clear the waist.
    // PodPack binds itself to the hips, so nothing more is needed.
    return {{Accessory::kWaistBags, PodPack(physique)}};
}

constexpr Physique kAthlete{};
constexpr Physique kWiry{0.92f, 0.92f, 0.92f, 0.92f};
// In the order chest, waist, limbs, pads. Trunk still gives this waist of 0.8 hips of 0.975.
constexpr Physique kSlim{0.85f, 0.8f, 0.84f, 0.84f};

// A name at the end of a row repeats one from that row's own gear, so rename both together. A
// `true` inside the inner braces makes the body mechanical, while the one after the gear function
// is a field of the row. Rows that stop at the gear function leave the later fields at their
// defaults.
const Character kCast[] = {
    {CharacterName::CAPTION, {1.04f, 1, 1.03f, 1.08f}, CaptainHead, WaistBags, true, Accessory::kWaistBags},
    {CharacterName::JAMES, kWiry, JamesHead, JamesGear, true, "Skateboard"},
    {CharacterName::JOHN, {1.26f, 1.22f, 1.25f, 1.35f}, JohnHead, JohnGear, true, "Tanks"},
    {CharacterName::LACY, kSlim, LacyHead, LacyGear},
    {CharacterName::LISA, kSlim, LisaHead, WaistBags},
    {CharacterName::MIA, kSlim, MiaHead, MiaGear},
    {CharacterName::NINJA, kWiry, NinjaHead, NinjaGear, true, "Brushes"},
    {CharacterName::REDROBOT, {1.28f, 1.15f, 1.3f, 1.3f, true}, BoilerHead, BoilerGear, true, "Chimneys"},
    {CharacterName::RIA, kSlim, RiaHead, RiaGear},
    {CharacterName::ROBERT, {1.08f, 1.15f, 1.05f, 1.03f}, RobertHead, RobertGear, true, "Backpack"},
    {CharacterName::ROBOT, {1, 0.9f, 1, 0.95f, true}, TickTockHead, TickTockGear, true, "Key"},
    {CharacterName::SUCIDE, kSlim, CometHead, CometGear},
    {CharacterName::VACY, kSlim, VacyHead, VacyGear},
    {CharacterName::WILLIAM, {1.05f, 1.08f, 1, 1}, WilliamHead, WilliamGear, true, "RubberRing"},
};

}  // namespace

// A view of the static table, valid for the life of the program.
std::span<const Character> Cast() {
    return kCast;
}

// The captain's helmet, goggles and mouth guard without the peak and fin, and with ear cups in
// kRubber. It has no row in kCast.
Shape RivalHead() {
    return Helmet() + Goggles(kRubber, 0.25f) + MouthGuard() + EarCups(kRubber);
}

}  // namespace zv::content::fighters
