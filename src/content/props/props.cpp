/*
 * Models the smaller props and puts them in the scene. Most builders pass a shape function to one
 * template, which keeps a single mesh per function and makes a new object for each call. What
 * differs between copies, such as a ring's colour, is therefore set on the object's Model and not
 * in the shape. Props with parts that move separately, the barrel and the chest, are made of a
 * parent and children.
 */
#include "content/props/props.h"

#include "content/modelling/meshing.h"
#include "content/modelling/primitives.h"
#include "engine/core/object.h"
#include "engine/core/random.h"
#include "engine/render/model.h"

namespace zv::content {
namespace {

constexpr unsigned kWood = 0xd99a52, kDarkWood = 0x9c5f30, kSteel = 0x8794b3, kGold = 0xffc52b, kRed = 0xee3440;
constexpr unsigned kChalk = 0xfafaff, kInk = 0x33364d, kRibs = 0xc3cce0;
// Balloons takes one paint for each of its seven balloons, so this list must not get shorter than
// that.
constexpr unsigned kPaints[] = {0xff2d95, 0x19d3ff, 0x9cf029, 0xff8a1e, 0xffd93d, 0x9a5cff, 0xff4d5e};

/// An object showing what `model` makes, which is modelled only the first time.
template <Shape (*model)()>
Ref<Object> Show(Ref<Object> parent, std::string name, Vec3 position = {}, MaterialPtr material = Vinyl()) {
    // Each shape function gets its own instance of this template and so its own static mesh. The
    // name, position and material still apply to each call.
    static const MeshPtr kMesh = ToMesh(model());
    const Ref<Object> object = NewObject(std::move(name), parent, position);
    object->Add<Model>(kMesh, material);
    return object;
}

// One side is modelled at negative z and copied round four times, so each side brings a single
// corner post. Planks are 0.2 wide but 0.215 apart, and the dark core shows through the gaps.
Shape Crate() {
    Shape side;
    for (int plank = 0; plank < 4; ++plank)
        side += Card({0.2f, 0.9f}).At({0.215f * (plank - 1.5f), 0, -0.455f}).Painted(plank % 2 == 0 ? kWood : 0xe6ab63);
    side += Box({1, 0.13f, 0.03f}).Turned({0, 0, 45}).At({0, 0, -0.465f}).Painted(0xb87438);
    side += Box({0.62f, 0.13f, 0.13f}).At({0, -0.42f, -0.42f}).Repeated(2, {0, 0.84f, 0}).Painted(kDarkWood);
    side += Box({0.13f, 0.62f, 0.13f}).At({0.42f, 0, -0.42f}).Painted(kDarkWood);
    side += RoundedBox(Vec3(0.2f), 0.012f).At({0.4f, -0.4f, -0.4f}).Repeated(2, {0, 0.8f, 0}).Painted(kSteel);
    const Shape top = Floor({0.2f, 0.9f}).At({-0.3225f, 0.46f, 0}).Repeated(4, {0.215f, 0, 0}).Painted(kWood);
    return (Box(Vec3(0.9f)).Painted(0x6b3d22) + side.Around(4) + top).At({0, 0.5f, 0}).Grounded(0.5f, 0.2f);
}

Shape DrumShape(Color color) {
    // The profile ends on the axis at 1.05, which sinks the lid 2 cm below the rim. It does not
    // start on the axis, so the drum has no bottom.
    const Shape drum =
        Lathe({{0.33f, 0}, {0.375f, 0.33f}, {0.375f, 0.77f}, {0.33f, 1.07f}, {0, 1.05f}}, 14).Painted(color);
    const auto rib = [](float radius, float y) { return Torus(radius, 0.03f, 14, 4).At({0, y, 0}); };
    const Shape ribs = rib(0.335f, 0.03f) + rib(0.37f, 0.3f) + rib(0.37f, 0.8f) + rib(0.335f, 1.07f);
    return (drum + ribs.Painted(kRibs)).Grounded(0.5f, 0.2f);
}

Shape BungShape() {
    // The bung is off the axis and would give away a turn of the drum, so BarrelSign carries it
    // too.
    return Cylinder(0.06f, 0.06f, 6).At({0.17f, 1.07f, 0}).Painted(kRibs).Grounded(0.5f, 0.2f);
}

/// The barrel without what turns with its sign, which leaves a drum that looks the same whichever way it stands.
Shape BarrelDrum() {
    return DrumShape(Rgb(kRed)).Banded(kUp, 0.39f, 0.71f, Rgb(kInk));
}

/// One big blast sign, on the front, and the bung: the barrel keeps them turned to the player.
Shape BarrelSign() {
    // kDrum must match the widest radius in DrumShape, as the sign is bent round that wall.
    constexpr float kDrum = 0.375f, kSunk = 0.025f;
    const Shape sign = Extrude(StarOutline(8, 0.23f, 0.135f), 0.08f).Painted(kGold) +
                       Extrude(StarOutline(8, 0.12f, 0.068f), 0.095f).Painted(kRed);
    // Pushes each point out to the drum's curve: z moves by 0.35 at x = 0 but only about 0.27 at x
    // = 0.23, the star's tip. An x beyond 0.375 would take the root of a negative number.
    const auto wrapped = [](Vec3 p) { return p + Vec3(0, 0.55f, std::sqrt(kDrum * kDrum - p.x * p.x) - kSunk); };
    return BungShape() + sign.Warped(wrapped, 30);
}

Shape Parachute() {
    const Shape gore =
        Surface(2, 4, [](float u, float v) {
            // Two steps across give u = 0, 0.5 and 1, so the exact comparison picks out the middle
            // column and bulges it. Another step count could miss it.
            const float swell = u == 0.5f ? 1.06f : 1, down = Radians(80 * v), round = Radians(30 * (0.5f - u));
            return Vec3(std::sin(round) * std::sin(down) * 1.8f * swell, 2.6f + 1.4f * std::cos(down) * swell,
                        std::cos(round) * std::sin(down) * 1.8f * swell);
        }).TwoSided();
    const Shape pair = gore.Painted(kPaints[0]) + gore.Turned({0, 30, 0}).Painted(kChalk);
    // Each pair of gores covers 60 degrees, so six close the canopy. The cord's end is the
    // canopy's rim at u = 0, worked out by hand, and must follow any change to the radius or
    // height above.
    return (pair + Rod({}, {0.46f, 2.84f, 1.71f}, 0.012f, 3).Painted(kChalk)).Around(6);
}

constexpr Vec3 kHinge{0, 0.58f, -0.4f};

Shape ChestBox() {
    Shape box = RoundedBox({1.22f, 0.56f, 0.78f}, 0.04f).At({0, 0.28f, 0}).Painted(0xa8582c);
    for (const float y : {0.22f, 0.36f}) box = box.Banded(kUp, y, y + 0.018f, Rgb(0x63301c));
    Shape trim = RoundedBox({1.3f, 0.1f, 0.86f}, 0.03f).At({0, 0.05f, 0});
    trim += RoundedBox({0.15f, 0.52f, 0.83f}, 0.025f).At({0.45f, 0.28f, 0}).Paired();
    trim += RoundedBox({1.3f, 0.1f, 0.1f}, 0.03f).At({0, 0.54f, -0.38f}).Repeated(2, {0, 0, 0.76f});
    trim += RoundedBox({0.1f, 0.1f, 0.8f}, 0.03f).At({0.6f, 0.54f, 0}).Paired();
    trim += Torus(0.1f, 0.022f, 10, 4).Along({1, 0.25f, 0}).At({0.64f, 0.32f, 0}).Paired();
    return (box + trim.Painted(kGold)).Shaded(0.12f);
}

Shape ChestLid() {
    // Lays a cylinder along x and keeps its upper half.
    const auto vault = [](float radius, float length) {
        return Cylinder(radius, length, 16, 0.025f).Along(kRight).Clipped({}, kUp);
    };
    Shape lid = vault(0.39f, 1.22f).Painted(0xb86433);
    for (const float z : {-0.26f, -0.01f, 0.24f}) lid = lid.Banded(kForward, z, z + 0.018f, Rgb(0x63301c));
    lid += (vault(0.42f, 0.15f).At({0.45f, 0, 0}).Paired() + RoundedBox({1.3f, 0.08f, 0.86f}, 0.03f).At({0, 0.04f, 0}))
               .Painted(kGold);
    // Faces downwards to close the hollow underside, which shows when the lid is raised.
    lid += Floor({1.12f, 0.68f}).Inverted().At({0, -0.003f, 0}).Painted(0x8c1f45);
    lid += RoundedBox({0.26f, 0.3f, 0.08f}, 0.04f).At({0, -0.02f, 0.44f}).Painted(kGold);
    lid += Egg({0.075f, 0.09f, 0.04f}, 8).At({0, -0.02f, 0.48f}).Painted(kPaints[0]);
    // Puts the hinge line on the object's origin, so that turning the lid about its x axis opens
    // it. Placed at kHinge, the closed lid is centred over the box again.
    return lid.Shaded(0.12f).At({0, 0, -kHinge.z});
}

Shape ChestGold() {
    Shape heap = Dome({0.52f, 0.24f, 0.33f}).Painted(0xf2a81d);
    // A fixed seed gives the same heap in every run.
    Generator random(7);
    for (int coin = 0; coin < 32; ++coin) {
        // Steps of 2.4 radians with a square root radius spread the coins evenly. Dividing by 34
        // keeps the last, coin 31, inside the unit circle, so the height below stays real; more
        // than 35 coins would break that.
        const Vec2 place = Vec2(std::sin(2.4f * coin), std::cos(2.4f * coin)) * std::sqrt(coin / 34.0f);
        const Vec3 onHeap(place.x * 0.48f, 0.24f * std::sqrt(1 - glm::dot(place, place)), place.y * 0.3f);
        heap += Cylinder(0.075f, 0.025f, 7)
                    .Along(onHeap + 0.3f * kUp + 0.25f * random.InSphere())
                    .At(onHeap)
                    .Painted(0xffdc4a);
    }
    return heap;
}

Shape Balloons() {
    const Shape balloon = Lathe({{0, -0.5f},
                                 {0.05f, -0.5f},
                                 {0.02f, -0.44f},
                                 {0.2f, -0.27f},
                                 {0.32f, -0.02f},
                                 {0.3f, 0.18f},
                                 {0.18f, 0.33f},
                                 {0, 0.38f}},
                                10, 180);
    Shape bunch;
    for (int i = 0; i < 7; ++i) {
        // The first balloon stands upright and the other six lean 19 degrees, 60 degrees apart.
        // All the strings meet at the origin.
        const Vec3 heading = i == 0 ? kUp : Euler(19, 60.0f * i, 0) * kUp;
        const float length = i == 0 ? 2.25f : 1.7f + 0.14f * (i % 2);
        bunch += balloon.Along(heading).At(heading * length).Painted(kPaints[i]);
        // The neck ends 0.5 below the balloon's centre, so a string stopping at 0.48 reaches just
        // inside it.
        bunch += Rod({}, heading * (length - 0.48f), 0.007f, 3).Painted(kChalk);
    }
    return bunch.Shaded(0.15f, 0.25f);
}

Shape HealthKit() {
    // At 0.31 thick, the heart passes right through the 0.25 case and stands out 0.03 on the front
    // and back.
    const Shape heart = Extrude({{0, -0.15f},
                                 {0.15f, 0},
                                 {0.165f, 0.07f},
                                 {0.13f, 0.125f},
                                 {0.06f, 0.13f},
                                 {0, 0.075f},
                                 {-0.06f, 0.13f},
                                 {-0.13f, 0.125f},
                                 {-0.165f, 0.07f},
                                 {-0.15f, 0}},
                                0.31f, 0.02f);
    const Shape handle = Tube({{{-0.12f, 0.2f, 0}, 0.025f},
                               {{-0.09f, 0.3f, 0}, 0.025f},
                               {{0.09f, 0.3f, 0}, 0.025f},
                               {{0.12f, 0.2f, 0}, 0.025f}},
                              5, 2);
    const Shape kit =
        RoundedBox({0.6f, 0.44f, 0.25f}, 0.08f, 2).Painted(kChalk).Banded(kForward, -0.03f, 0.03f, Rgb(0x2fcf6a));
    return (kit + heart.Painted(kRed) + handle.Painted(0x2fcf6a)).Shaded(0.05f, 0.25f);
}

Shape Coin() {
    const Shape blank = Lathe({{0, -0.03f},
                               {0.22f, -0.03f},
                               {0.24f, -0.055f},
                               {0.3f, -0.04f},
                               {0.3f, 0.04f},
                               {0.24f, 0.055f},
                               {0.22f, 0.03f},
                               {0, 0.03f}},
                              16);
    // The band is just wider than the flat faces at 0.03, so they turn darker while the raised rim
    // stays gold. It is laid on before Along, while the coin's axis is still y.
    return blank.Painted(kGold).Banded(kUp, -0.031f, 0.031f, Rgb(0xf09c14)).Along(kForward) +
           Extrude(StarOutline(5, 0.18f, 0.09f), 0.11f, 0.012f).Painted(0xffe46b);
}

Shape PickupRing() {
    // Left unpainted, as the builder tints each ring.
    return Torus(0.56f, 0.04f, 20, 4).At({0, 0.04f, 0}) + Cone(0.07f, 0.03f, 4).At({0.4f, 0.02f, 0}).Around(8);
}

}  // namespace

const Shape& CrateShape() {
    // Made once and kept until the program ends, so callers may hold on to the reference.
    static const Shape kCrate = Crate();
    return kCrate;
}

Shape BarrelShape(Color color) {
    return DrumShape(color) + BungShape();
}

Ref<Object> BuildCrateModel(Ref<Object> parent) {
    return Show<Crate>(parent, "Crate", {}, Matte());
}
Ref<Object> BuildBarrelModel(Ref<Object> parent) {
    const Ref<Object> drum = Show<BarrelDrum>(parent, "Barrel");
    // The sign is a child object, so it can turn while the drum stands still.
    Show<BarrelSign>(drum, "Sign");
    return drum;
}
Ref<Object> BuildParachuteModel(Ref<Object> parent) {
    return Show<Parachute>(parent, "Parachute");
}
Ref<Object> BuildBalloonsModel(Ref<Object> parent) {
    return Show<Balloons>(parent, "Balloons");
}
Ref<Object> BuildHealthKitModel(Ref<Object> parent) {
    return Show<HealthKit>(parent, "HealthKit");
}
Ref<Object> BuildCoinModel(Ref<Object> parent) {
    return Show<Coin>(parent, "Coin");
}

ChestModel BuildChestModel(Ref<Object> parent) {
    const Ref<Object> root = Show<ChestBox>(parent, "Chest");
    // The box is a closed solid, so the gold lies on its top and rises into the hollow lid.
    return {root, Show<ChestLid>(root, "Lid", kHinge), Show<ChestGold>(root, "Gold", {0, 0.55f, 0})};
}

Ref<Object> BuildPickupRingModel(Ref<Object> parent, Color color) {
    const Ref<Object> ring = Show<PickupRing>(parent, "PickupRing", {}, Glowing());
    // The mesh is shared by all rings, so the colour goes on this object's own Model.
    ring->Get<Model>()->tint = color;
    ring->Get<Model>()->castsShadow = false;
    return ring;
}

}  // namespace zv::content
