/*
 * Models the toy-like scenery round the field and puts it into the scene. Most models are made
 * about one unit high, or one unit in radius, and scaled as the last step, so the numbers inside
 * them are proportions. Ring scatters models round the centre, MergeByBearing joins shapes into a
 * few meshes by direction, and AddBackdrop hangs those under one object. Random choices come from
 * fixed seeds, so the same arguments give the same scenery.
 */
#include "content/places/landscape.h"

#include "content/modelling/meshing.h"
#include "content/modelling/primitives.h"
#include "engine/core/random.h"
#include "engine/render/model.h"

namespace zv::content {
namespace {

constexpr unsigned kBark = 0x8a5f3c;
constexpr unsigned kCream = 0xfff3dc;
// FerrisWheel and BlockTower pick from these with % 5, which must change along with the number of
// colours.
constexpr unsigned kToyColors[] = {0xe8574a, 0xf5c542, 0x4a9be8, 0x58bf6b, 0xa173de};

Color Darker(Color color, float share) {
    return Color(Vec3(color) * share, 1);
}

/// Wedges of two colours round the y axis, like a beach ball.
Shape Gored(const std::vector<Vec2>& profile, int pairs, Color first, Color second) {
    const float wedge = 180.0f / static_cast<float>(pairs);
    // With 6 pairs a wedge is 30 degrees. Two cuts through the axis leave one such slice; a copy
    // turned by 30 takes the second colour, and the two together are repeated every 60.
    const Shape gore = Lathe(profile, 2 * pairs, 180).Clipped({}, kRight).Clipped({}, Euler(0, wedge, 0) * -kRight);
    return (gore.Painted(first) + gore.Turned({0, wedge, 0}).Painted(second)).Around(pairs);
}

}  // namespace

Shape RoundTree(float height, Color leaves) {
    const Shape crown = Ball(0.3f, 8).At({0, 0.7f, 0}) + Ball(0.2f, 6).At({0.22f, 0.52f, 0.05f}) +
                        Ball(0.22f, 6).At({-0.2f, 0.55f, -0.06f});
    return (Rod({}, {0, 0.5f, 0}, 0.05f, 5).Painted(kBark) + crown.Graded(Darker(leaves, 0.62f), leaves))
        .Scaled(height);
}

Shape PineTree(float height, Color needles, bool snowy) {
    Shape tree = Rod({}, {0, 0.25f, 0}, 0.04f, 4).Painted(kBark);
    for (int tier = 0; tier < 3; ++tier) {
        // Each skirt is graded before it joins the tree, so every tier runs through both colours.
        // The tiers start 0.21 apart but are 0.42 high, so they overlap, and the last ends at 0.58
        // + 0.42 = 1.
        const Shape skirt =
            Cone(0.27f - 0.06f * tier, 0.42f, 7).Graded(Darker(needles, 0.75f), snowy ? kWhite : needles);
        tree += skirt.At({0, 0.16f + 0.21f * tier, 0});
    }
    return tree.Scaled(height);
}

Shape PalmTree(float height) {
    const Shape trunk = Tube({{{0, 0, 0}, 0.045f}, {{0.04f, 0.5f, 0}, 0.032f}, {{0.14f, 0.92f, 0}, 0.025f}}, 5);
    const Shape frond =
        Tube({{{}, 0.01f}, {{0, 0.2f, 0.17f}, 0.075f}, {{0, -0.24f, 0.38f}, 0}}, 4, 2).Scaled({1, 0.35f, 1});
    // The fronds are spread round the axis first and only then moved to the tip of the trunk,
    // which leans away from it.
    return (trunk.Painted(0xa87a4c) + frond.Around(6).Graded(Rgb(0x2f8a48), Rgb(0x63bd55)).At({0.14f, 0.92f, 0}))
        .Scaled(height);
}

Shape Hill(float radius, float height, Color color) {
    return Dome({radius, height, radius * 0.7f}, 12).Graded(Darker(color, 0.8f), color);
}

Shape Mountain(float radius, float height, Color rock, Color cap) {
    const Shape peak =
        Lathe({{1, 0}, {0.62f, 0.38f}, {0.3f, 0.78f}, {0.13f, 0.96f}, {0, 1}}, 9, 180).Lumpy(0.06f, 0.5f);
    // The cap is cut after the lumps are made, so its lower edge is level. Its upper limit of 2
    // lies well above the peak at about 1, so everything over 0.62 is covered.
    return peak.Painted(rock).Banded(kUp, 0.62f, 2, cap).Scaled({radius, height, radius});
}

Shape CastleTower(float height, Color stone, Color roof) {
    Shape tower =
        Lathe({{0.15f, 0}, {0.13f, 0.56f}, {0.18f, 0.62f}, {0.18f, 0.7f}}, 10).Graded(Darker(stone, 0.8f), stone);
    tower += Lathe({{0, 0.7f}, {0.22f, 0.69f}, {0.09f, 0.84f}, {0, 1.02f}}, 10).Painted(roof);
    tower += Egg({0.028f, 0.05f, 0.02f}, 6).At({0, 0.47f, 0.128f}).Painted(0x3b3552).Around(4);
    tower += Extrude({{0, 1}, {0.14f, 1.04f}, {0, 1.09f}}, 0.008f).Painted(0xf5c542);
    return tower.Scaled(height);
}

Shape Windmill(float height) {
    Shape mill = Lathe({{0.2f, 0}, {0.12f, 0.62f}}, 10).Painted(kCream).Banded(kUp, 0.36f, 0.44f, Rgb(0xd9594c));
    mill += Lathe({{0.15f, 0.6f}, {0.11f, 0.72f}, {0, 0.8f}}, 10).Painted(0xd9594c);
    const Shape sail = Box({0.018f, 0.4f, 0.018f}).At({0, 0.2f, 0}).Painted(kBark) +
                       Box({0.1f, 0.29f, 0.008f}).At({0.055f, 0.25f, 0}).Painted(kWhite);
    // The sails are spread and tilted round the origin, where the hub is, before they move to the
    // front of the mill.
    return (mill + sail.Around(4, kForward).Turned({0, 0, 25}).At({0, 0.64f, 0.19f})).Scaled(height);
}

Shape FerrisWheel(float height) {
    constexpr int kCabins = 10;
    const Vec3 hub{0, 0.56f, 0};
    Shape wheel = (Torus(0.42f, 0.011f, 20, 4) + Torus(0.26f, 0.007f, 14, 3)).Turned({90, 0, 0});
    wheel += Rod({}, {0, 0.42f, 0}, 0.006f, 3).Around(kCabins, kForward);
    Shape ride = wheel.At(hub).Painted(kCream) + Rod({0.22f, 0, 0.04f}, hub, 0.016f, 4).Paired().Painted(0xd9594c);
    ride += Ball(0.045f, 6).At(hub).Painted(0xf5c542);
    for (int cabin = 0; cabin < kCabins; ++cabin) {
        // Only the place is turned, not the cabin, so the cabins stay upright all round the wheel.
        const Vec3 at = hub + Euler(0, 0, 360.0f * cabin / kCabins) * Vec3(0, 0.42f, 0) - kUp * 0.035f;
        ride += Egg({0.05f, 0.045f, 0.04f}, 6).At(at).Painted(kToyColors[cabin % 5]);
    }
    return ride.Scaled(height);
}

Shape HotAirBalloon(float radius, Color stripe, Color otherStripe) {
    // In units of the radius: widest at 1, with the top at 2.85.
    const std::vector<Vec2> envelope{{0.2f, 0.6f},   {0.7f, 1.2f},   {1, 1.85f},
                                     {0.92f, 2.35f}, {0.55f, 2.72f}, {0, 2.85f}};
    Shape balloon =
        Gored(envelope, 6, stripe, otherStripe) + Box({0.32f, 0.24f, 0.32f}).At({0, 0.12f, 0}).Painted(kBark);
    balloon += Rod({0.14f, 0.2f, 0.14f}, {0.15f, 0.62f, 0.15f}, 0.012f, 3).Around(4).Painted(kBark);
    return balloon.Scaled(radius);
}

Shape Lollipop(float height, Color swirl) {
    const Shape sweet =
        Gored({{0, -0.06f}, {0.2f, -0.05f}, {0.26f, 0}, {0.2f, 0.05f}, {0, 0.06f}}, 6, swirl, Rgb(kCream));
    return (Rod({}, {0, 0.6f, 0}, 0.02f, 5).Painted(kCream) + sweet.Turned({90, 0, 0}).At({0, 0.74f, 0}))
        .Scaled(height);
}

Shape IceSpire(float height) {
    const Shape crystal = Lathe({{0.09f, 0}, {0.12f, 0.75f}, {0, 1}}, 5, 10).Graded(Rgb(0x5f9fdc), Rgb(0xe6f8ff));
    const Shape small = crystal.Scaled(0.6f).Turned({0, 20, -20}).At({0.1f, 0, 0});
    return (crystal + small + small.Scaled(1.2f).Turned({0, 160, 0})).Scaled(height);
}

Shape SteppedPyramid(float height, Color stone) {
    Shape pyramid = Box({0.22f, 0.16f, 0.22f}).At({0, 0.92f, 0}).Painted(0xf5c542);
    for (int step = 0; step < 6; ++step) {
        // Sides shrink from 1.5 to 0.4. Six steps of 0.14 reach 0.84, where the golden block
        // stands.
        const float side = 1.5f - 0.22f * step;
        pyramid += Box({side, 0.14f, side}).Graded(Darker(stone, 0.75f), stone).At({0, 0.07f + 0.14f * step, 0});
    }
    return pyramid.Turned({0, 35, 0}).Scaled(height);
}

// The seed must not be negative, since its remainder picks a colour.
Shape BlockTower(float height, int seed) {
    Generator random(seed);
    Shape tower = Cone(0.15f, 0.2f, 4).At({0, 0.8f, 0}).Painted(kToyColors[seed % 5]);
    for (int block = 0; block < 4; ++block) {
        const Shape cube =
            RoundedBox(Vec3(0.2f), 0.02f) + Extrude(StarOutline(5, 0.07f, 0.035f), 0.21f).Painted(kCream);
        // Only white vertices are recoloured, which leaves the cream star alone. Seed 0 gives the
        // blocks colours 1, 3, 0 and 2, so neighbours differ.
        const Shape painted = cube.PaintedBy([&](const ShapeVertex& vertex) {
            return vertex.color == kWhite ? Rgb(kToyColors[(seed + 2 * block + 1) % 5]) : vertex.color;
        });
        const float turn = random.Range(-25.0f, 25.0f);
        tower += painted.Turned({0, turn, 0}).At({random.Range(-0.025f, 0.025f), 0.1f + 0.2f * block, 0});
    }
    return tower.Scaled(height);
}

Shape LandAround(Vec2 hole) {
    constexpr float kReach = 220;
    // The ends take the full width and the sides only the hole's depth, so they do not overlap. A
    // hole 60 deep puts the inner edges of the ends at z = 30 and -30.
    const Shape ends = Floor({2 * kReach, kReach}).At({0, 0, (hole.y + kReach) / 2}).Around(2);
    return ends + Floor({kReach, hole.y}).At({(hole.x + kReach) / 2, 0, 0}).Around(2);
}

std::vector<Shape> Ring(int count, float innerRadius, float outerRadius, const std::function<Shape(Generator&)>& make) {
    // Seeded by the count. `make` draws from the same generator, so a change in how often it does
    // so shifts all later places.
    Generator random(count);
    const float start = random.Range(0.0f, 360.0f);
    std::vector<Shape> shapes;
    for (int i = 0; i < count; ++i) {
        // The jitter stays within 0.3 of a slot. With 12 shapes a slot is 30 degrees, so
        // neighbours are at least 12 apart.
        const float bearing = start + 360 * (i + random.Range(-0.3f, 0.3f)) / count;
        const float radius = random.Range(innerRadius, outerRadius);
        // Moved out first and turned afterwards, so each shape swings round the centre and keeps
        // the same side towards it.
        shapes.push_back(make(random).At({0, 0, -radius}).Turned({0, bearing, 0}));
    }
    return shapes;
}

std::vector<MeshPtr> MergeByBearing(const std::vector<Shape>& shapes, const Bounds& eyes) {
    constexpr int kSectors = 12;
    std::array<Shape, kSectors> sectors;
    for (const Shape& shape : shapes) {
        // A shape goes whole into the sector of its centre: a yaw of -10 becomes 350 and lands in
        // sector 11. The last remainder catches a result rounded up to 360.
        sectors[static_cast<int>(Repeat(Yaw(shape.bounds().centre()), 360) * kSectors / 360) % kSectors] += shape;
    }
    std::vector<MeshPtr> meshes;
    for (const Shape& sector : sectors) {
        // `eyes` must hold every place to look from, because triangles that face away from all of
        // it are dropped for good. Empty bounds keep everything.
        const Shape seen = eyes.empty() ? sector : sector.SeenFrom(eyes);
        if (seen.triangleCount() > 0) meshes.push_back(ToMesh(seen));
    }
    return meshes;
}

Ref<Object> AddBackdrop(Ref<Object> parent, const std::vector<MeshPtr>& meshes, MaterialPtr material) {
    const Ref<Object> backdrop = NewObject("Backdrop", parent);
    for (const MeshPtr& mesh : meshes) {
        // Without a material the scenery falls back to the matte one.
        Model& model = *AddModel(backdrop, "Scenery", mesh, material ? material : Matte());
        model.castsShadow = false;
        model.takesPaint = false;
    }
    return backdrop;
}

}  // namespace zv::content
