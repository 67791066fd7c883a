/*
 * Lays out the town on its grid of streets and makes the props that stand in them. AddTown puts
 * down the ground, then lets one Builder place the four blocks and the outskirts, and adds the
 * approach, the landmarks and the bunting. Meshes are built on first use, kept in statics and
 * shared by the objects that show them. Houses, bunting and props go through AddTownModel, whose
 * TownModel leaves out what houses hide. IsOnStreet uses the same table of streets as the bunting,
 * so the two agree on where the streets run.
 */
#include "content/places/town.h"

#include <map>

#include "content/effects/effects.h"
#include "content/modelling/meshing.h"
#include "content/modelling/painter.h"
#include "content/modelling/primitives.h"
#include "content/places/landscape.h"
#include "content/places/town_model.h"
#include "content/templates/guns.h"
#include "engine/core/random.h"
#include "engine/physics/collider.h"
#include "engine/render/material.h"
#include "engine/render/model.h"

namespace zv::content {
namespace {

/// From the middle of a street to the edge of the room that routes may use.
constexpr float kHalfRoadway = 5.8f;
// Just above the high edge of the awnings, at about 3.17. A house whose part below this is hidden
// is drawn as its skyline.
constexpr float kPorchHeight = 3.2f;
// Twice the eleven signs, so each sign occurs on two styles, such as 0 and 11, which differ in
// height and wall colour. The 75 houses of a town share these meshes.
constexpr int kHouseStyles = 22;
constexpr float kStreets[] = {-kStreetSpacing, 0, kStreetSpacing};

constexpr unsigned kSand = 0xd2ab78;
constexpr unsigned kTimber = 0x8a5f3c;
constexpr unsigned kPlank = 0xb08552;

// Each house is 0.1 smaller than its plot, which leaves a narrow gap to its neighbour. The heights
// repeat after five styles, and TownHouse gives those of 6.2 and 6.8 an upper row of windows.
Vec3 HouseSize(int style) {
    constexpr float kHeights[] = {6.2f, 3.7f, 4.3f, 6.8f, 3.7f};
    return {kPlot - 0.1f, kHeights[style % std::size(kHeights)], kPlot - 0.1f};
}

// Position and yaw are local to the parent. The model starts out matte and without a skyline, and
// callers change what they need through the returned reference.
TownModel& AddTownModel(Ref<Object> parent, std::string name, MeshPtr mesh, Vec3 position, float yaw) {
    Object& object = *NewObject(std::move(name), parent, position);
    object.SetLocalRotation(Euler(0, yaw, 0));
    TownModel& model = *object.Add<TownModel>();
    model.mesh = std::move(mesh);
    model.material = Matte();
    return model;
}

/// Puts up houses in turn, each of the next style.
class Builder {
public:
    explicit Builder(Ref<Object> town) : town_(town) {}

    /// `front` is the middle of the front wall, in a space that is then turned by `yaw` about `pivot`.
    void AddHouse(Vec3 pivot, float yaw, Vec3 front) {
        // Indexed by style and shared by all builders. A style's two meshes are made together, so
        // testing the first is enough.
        static std::array<MeshPtr, kHouseStyles> meshes, skylines;
        const int style = count_++ % kHouseStyles;
        const Vec3 size = HouseSize(style);
        if (!meshes[style]) {
            meshes[style] = ToMesh(TownHouse(size, style).Grounded(0.6f, 0.2f));
            skylines[style] = ToMesh(TownHouseSkyline(size, style));
        }
        // The same yaw turns both the offset and the house, so a front stays parallel to its side:
        // with a yaw of 180 a front at z = -14 moves to z = 14 and looks the other way.
        TownModel& house = AddTownModel(town_, "House", meshes[style], pivot + Euler(0, yaw, 0) * front, yaw);
        house.skyline = skylines[style];
        house.height = kPorchHeight;
        // The extra 0.1 closes the gap between neighbours. The box starts at the front wall and
        // ends at the eaves, so it includes neither the porch nor the false front.
        house.object().Add<BoxCollider>(size + Vec3(0.1f, 0, 0), Vec3(0, size.y / 2, size.z / 2));
        AddPaintImpacts(house.object());
    }

    /// Each side has its own corner house and shows the flank of the next one.
    void AddBlock(Vec3 centre) {
        // A block is three plots wide. Each side fills its first two, and the third belongs to the
        // corner house of another side. Four quarter turns thus give eight houses round an empty
        // middle plot, where Landmarks puts a tower in two of the blocks.
        for (const float yaw : {0.0f, 90.0f, 180.0f, 270.0f}) {
            for (const float x : {-kPlot, 0.0f}) AddHouse(centre, yaw, {x, 0, -kBlock / 2});
        }
    }

    /// The rows that close the town in, with a gap for the road in the south.
    void AddOutskirts() {
        // The pivot is the origin and the fronts are at +z before the turn, so all rows look
        // inwards. A yaw of 180 gives the southern row.
        for (const float yaw : {0.0f, 90.0f, 180.0f, 270.0f}) {
            for (int i = -kOutskirtPlots; i <= kOutskirtPlots; ++i) {
                const bool isSouth = yaw == 180;
                if (isSouth && i == 0) continue;
                // In the south the house for i = 1 stands at 9.33 + 2 = 11.33, and its plot begins
                // at 6.67. With its mirror image that leaves a gap of about 13.3 for the road.
                AddHouse({}, yaw, {i * kPlot + (isSouth ? Sign(i) * kGateGap : 0), 0, kTownReach});
            }
        }
    }

private:
    Ref<Object> town_;
    // Runs on from the blocks into the outskirts, so adding a house or changing the order of calls
    // restyles every house after it.
    int count_ = 0;
};

void AddGround(Ref<Object> town) {
    // The floor, its collider and the hole in the desert share this size, so the land begins where
    // the solid ground ends.
    constexpr Vec2 kSize{170};
    static const MeshPtr kGround = ToMesh(Floor(kSize, 10).Tiled(11));
    static const MaterialPtr kDust =
        NewMaterial({.name = "Dust",
                     .texture = PaintTexture(
                         {256, 256}, Rgb(kSand),
                         [](Painter& p) {
                             p.Mottle(Rgb(0xb98d5c, 0.55f), 4);
                             p.Blotches(Rgb(0xe2c08e, 0.5f), 9, 0.22f, 3);
                             Generator random(4);
                             for (int pebble = 0; pebble < 70; ++pebble) {
                                 // Pebbles are at most 1.8 in radius and stay 4 from the border,
                                 // so none is cut where the texture repeats.
                                 const Vec2 at{random.Range(4.0f, 252.0f), random.Range(4.0f, 252.0f)};
                                 p.Ellipse(at, Vec2(random.Range(0.7f, 1.8f)), Rgb(0x9a7550, 0.7f));
                             }
                             p.Splat({52, 70}, 13, Color(Vec3(kPaintMagenta), 0.6f), 1);
                             p.Splat({190, 112}, 9, Color(Vec3(kPaintCyan), 0.7f), 2);
                             p.Splat({118, 208}, 7, Color(Vec3(kPaintLime), 0.8f), 3);
                         },
                         2)});
    static const MeshPtr kDesert = ToMesh(LandAround(kSize).Painted(kSand));

    const Ref<Model> ground = AddModel(town, "Ground", kGround, kDust);
    ground->castsShadow = false;
    // The box is 1 thick and its centre lies at -0.5, which puts its top exactly at height 0.
    ground->object().Add<BoxCollider>(Vec3(kSize.x, 1, kSize.y), Vec3(0, -0.5f, 0));
    AddPaintImpacts(ground->object());
    AddBackdrop(town, {kDesert});
}

/// One rope across each street, half way between two crossings.
void AddBunting(Ref<Object> town) {
    // The poles stand 0.3 in front of the house walls.
    constexpr float kHalfSpan = kHalfStreet - 0.3f;
    constexpr Vec3 kHung{0, 6.4f, 0};
    const Shape poles = Rod({kHalfSpan, 0, 0}, {kHalfSpan, kHung.y + 0.2f, 0}, 0.08f, 4).Paired().Painted(kTimber);
    static const MeshPtr kRope = ToMesh(Bunting(2 * kHalfSpan).At(kHung) + poles);
    static const MeshPtr kLights = ToMesh(BuntingLights(2 * kHalfSpan).At(kHung));

    for (const float street : kStreets) {
        for (const float along : {-kStreetSpacing / 2, kStreetSpacing / 2}) {
            for (const float yaw : {0.0f, 90.0f}) {
                // Half a plot is added to the middle of the block, which gives 26.7 and -17.3. The
                // poles then stand at the joint between two houses and not in front of a door.
                const Vec3 position = Euler(0, yaw, 0) * Vec3(street, 0, along + kPlot / 2);
                // The bulbs are a model of their own because they glow, and a model has one
                // material.
                for (const MeshPtr& mesh : {kRope, kLights}) {
                    TownModel& model = AddTownModel(town, "Bunting", mesh, position, yaw);
                    model.castsShadow = model.takesPaint = false;
                    if (mesh == kLights) model.material = Glowing();
                }
            }
        }
    }
}

std::vector<Shape> Landmarks() {
    // The middle of a block, on the plot that AddBlock leaves empty.
    constexpr float kYard = kStreetSpacing / 2;
    // The outermost houses end at about 61.2, so what stands at 66 is clear of their back walls.
    constexpr float kBeyond = kTownReach + 14;
    std::vector<Shape> shapes{ClockTower().At({0, 0, kBeyond}), WaterTower().At({kYard, 0, kYard}),
                              WindPump().At({-kYard, 0, -kYard}), WaterTower().At({-kBeyond, 0, 3}),
                              WindPump().Turned({0, 90, 0}).At({kBeyond, 0, -2})};
    // Here the shapes are moved first and then turned about the origin, which puts one of each
    // behind every side of the town. Turning before moving, as above, would spin them on the spot.
    for (const float yaw : {0.0f, 90.0f, 180.0f, 270.0f}) {
        shapes.push_back(WindPump().At({kStreetSpacing, 0, kBeyond}).Turned({0, yaw, 0}));
        shapes.push_back(WaterTower().At({-kStreetSpacing, 0, kBeyond}).Turned({0, yaw, 0}));
    }
    const auto mesa = [](Generator& g) { return Mesa(g.Range(32.0f, 46.0f), g.Range(26.0f, 40.0f), g.Range(0, 99)); };
    const auto cactus = [](Generator& g) { return Cactus(g.Range(3.0f, 5.5f)); };
    std::ranges::copy(Ring(13, 150, 185, mesa), std::back_inserter(shapes));
    // The desert floor can be seen only through the gap in the south.
    std::ranges::copy_if(Ring(30, 92, 112, cactus), std::back_inserter(shapes),
                         [](const Shape& shape) { return shape.bounds().centre().z < -kTownReach - 2 * kPlot; });
    return shapes;
}

/// What the intros see.
Shape Approach() {
    const Shape rails = Box({0.16f, 1.3f, 0.16f}).At({0, 0.65f, 0}) +
                        Box({0.07f, 0.16f, 2.4f}).At({0, 0.5f, -1.2f}).Repeated(2, {0, 0.5f, 0});
    // A section's rails are 2.4 long and so is the step, so each reaches the next post and five
    // sections make 12 m. The fences start at x = 6 on either side, in line with the gate's posts.
    Shape approach =
        TownGate().At({0, 0, 6}) + rails.Repeated(5, {0, 0, -2.4f}).At({6, 0, 5.6f}).Paired().Painted(kTimber);
    // y is not a position but the height of the cactus, and Flat drops it. The second entry is
    // thus 4.2 tall, turned by 9 degrees, with its boulder at x = -6.8 and z = 0.2.
    for (const Vec3 at :
         {Vec3(8.5f, 3.6f, -1), Vec3(-8, 4.2f, 1), Vec3(-10, 2.8f, -9), Vec3(7.5f, 3.2f, -13), Vec3(-6, 3.8f, -20)}) {
        approach += Cactus(at.y).Turned({0, at.z * 9, 0}).At(Flat(at));
        approach +=
            Dome({0.9f, 0.6f, 0.7f}, 7).Lumpy(0.12f, 0.6f).Painted(0xb8805a).At(Flat(at) + Vec3(1.2f, 0, -0.8f));
    }
    return approach.At(kTownApproach);
}

Shape Sandbags() {
    const Shape bag = Pillow({1.02f, 0.42f, 0.8f}, 0.55f, 10);
    const auto row = [&](int count, float y, unsigned color) {
        return bag.At({-0.48f * (count - 1), y, 0}).Repeated(count, {0.96f, 0, 0}).Painted(color);
    };
    // Four bags squeezed to 0.76 are about as long as three whole ones, 2.96 against 2.94, so the
    // joints are staggered while the ends stay flush.
    return row(3, 0.19f, 0x9c9468) + row(4, 0.52f, 0xb0a678).Scaled({0.76f, 1, 1}) + row(3, 0.85f, 0xa69e70);
}

Shape Hay() {
    const Shape bale = RoundedBox({1.45f, 0.53f, 0.9f}, 0.12f)
                           .Painted(0xe2bd52)
                           .Banded(kRight, 0.32f, 0.38f, Rgb(kTimber))
                           .Banded(kRight, -0.38f, -0.32f, Rgb(kTimber));
    // The upper bales sink 0.015 into the lower ones, which leaves no slit between them.
    return bale.At({0.73f, 0.265f, 0}).Paired() + bale.Turned({0, 4, 0}).At({0.72f, 0.78f, 0}).Paired();
}

/// An open box of planks.
Shape Tub(Vec3 size, unsigned color) {
    // Three planks with slits of 0.02. The box has no bottom, so the trough covers its inside with
    // water and the cart with hay.
    const Shape plank = Box({size.x, size.y / 3 - 0.02f, 0.1f}).At({0, size.y / 6, size.z / 2 - 0.05f});
    const Shape end = Box({0.12f, size.y + 0.06f, size.z + 0.06f}).At({size.x / 2 - 0.06f, size.y / 2, 0});
    return plank.Repeated(3, {0, size.y / 3, 0}).Around(2).Painted(color) + end.Paired().Painted(kTimber);
}

Shape Cart() {
    // The wheel is made lying flat, and three rods across it give six spokes. Its centre goes to
    // 0.49, the radius of 0.44 plus the rim's 0.05, so that it touches the ground.
    const Shape wheel =
        Torus(0.44f, 0.05f, 12, 4) + Rod({-0.44f, 0, 0}, {0.44f, 0, 0}, 0.03f, 3).Around(3) + Cylinder(0.09f, 0.16f, 6);
    return Tub({2.8f, 0.65f, 0.95f}, 0x5f8f96).At({0, 0.38f, 0}) +
           Pillow({2.6f, 0.3f, 0.8f}, 0.5f, 8).At({0, 0.92f, 0}).Painted(0xe2bd52) +
           wheel.Turned({90, 0, 0}).At({0.85f, 0.49f, 0.52f}).Paired().Around(2).Painted(0xb8473c);
}

Shape Shed() {
    const Shape door = Box({0.9f, 1.9f, 0.06f}).At({0, 1, 0.8f}).Painted(kTimber) +
                       Extrude(StarOutline(5, 0.16f, 0.07f), 0.02f).At({0, 1.6f, 0.84f}).Painted(0xf5c542);
    // The slits of 0.02 between the boards show the dark box inside.
    const Shape boards = Box({0.38f, 2.3f, 0.08f}).At({-0.6f, 1.15f, 0.76f}).Repeated(4, {0.4f, 0, 0}).Around(4);
    return boards.Painted(kPlank) + Box({1.45f, 2.3f, 1.45f}).At({0, 1.15f, 0}).Painted(0x5e4030) + door.Around(2) +
           Box({1.8f, 0.12f, 1.9f}).Turned({6, 0, 0}).At({0, 2.36f, 0}).Painted(0xb8473c);
}

Shape Perch() {
    const Shape side = Box({0.16f, 1.2f, 0.16f}).At({0.9f, 0.6f, 0.9f}) +
                       Rod({-0.9f, 0.1f, 0.9f}, {0.9f, 1.1f, 0.9f}, 0.06f, 4).Paired();
    // The boards end at 1.3, the height that PropSize gives the collider, so feet rest on what is
    // seen.
    return side.Around(4).Painted(kTimber) +
           Box({0.38f, 0.14f, 2.1f}).At({-0.8f, 1.23f, 0}).Repeated(5, {0.4f, 0, 0}).Painted(kPlank) +
           Cylinder(0.37f, 1.05f, 10).Painted(0x6f8fa3).At({0, 0.525f, 0.1f});
}

/// Plainer than the crate of the arenas, since a street may show a dozen.
Shape PackingCase() {
    // The cards lie 0.005 in front of the dark box, and those on top as far above the lid, since
    // faces in one plane would flicker.
    const Shape board = Card({0.8f, 0.26f}).At({0, 0.22f, -0.465f}).Repeated(3, {0, 0.28f, 0}).Painted(0xd9a05c);
    const Shape frame = Box({0.14f, 0.98f, 0.14f}).At({0.425f, 0.5f, 0.425f}) +
                        Box({1, 0.13f, 0.04f}).Turned({0, 0, 45}).At({0, 0.5f, -0.47f});
    const Shape lids = Box({1, 0.13f, 1}).At({0, 0.065f, 0}).Repeated(2, {0, 0.87f, 0});
    const Shape top = Floor({0.76f, 0.23f}).At({0, 1.005f, -0.26f}).Repeated(3, {0, 0, 0.26f}).Painted(0xd9a05c);
    return Box({0.92f, 0.9f, 0.92f}).At({0, 0.5f, 0}).Painted(kTimber) + board.Around(4) + top +
           (frame.Around(4) + lids).Painted(0xb87c42);
}

// What is drawn here must fit the box that PropSize gives for the same kind. Two crates side by
// side and two high, for instance, fill the 2 by 2 by 1 of a Stack.
Shape PropShape(StreetProp kind) {
    const Shape crate = PackingCase();
    switch (kind) {
        case StreetProp::Sandbags: return Sandbags();
        case StreetProp::Crates: return crate.At({-1, 0, 0}).Paired() + crate.Turned({0, 5, 0});
        case StreetProp::Hay: return Hay();
        case StreetProp::Trough:
            return Tub({2.8f, 1, 0.9f}, kPlank) + Floor({2.6f, 0.75f}).At({0, 0.85f, 0}).Painted(0x58a8cc);
        case StreetProp::Cart: return Cart();
        case StreetProp::Stack: return crate.At({0.5f, 0, 0}).Paired().Repeated(2, kUp);
        case StreetProp::Shed: return Shed();
        case StreetProp::Perch: break;
    }
    return Perch();
}

}  // namespace

// The height is ignored. A point at x = 20, z = 3 passes, as z is within 5.8 of the middle street,
// while x = 20, z = 20 is inside a block and fails.
bool IsOnStreet(Vec3 position) {
    const auto isOnRoadway = [](float across) {
        return std::ranges::any_of(kStreets, [&](float street) { return std::abs(across - street) <= kHalfRoadway; });
    };
    // Streets are tested as endless strips, so this limit of 49.8 is what rejects a point such as
    // x = 0, z = 60 outside the town.
    const bool isInTown = std::max(std::abs(position.x), std::abs(position.z)) <= kStreetSpacing + kHalfRoadway;
    return isInTown && (isOnRoadway(position.x) || isOnRoadway(position.z));
}

Ref<Object> AddTown(Ref<Object> parent) {
    static const std::vector<MeshPtr> kLandmarks = MergeByBearing(Landmarks());
    static const MeshPtr kApproach = ToMesh(Approach());

    const Ref<Object> town = NewObject("Town", parent);
    AddGround(town);
    Builder builder(town);
    // Quarter turns of one corner give the four block centres. The blocks must come before the
    // outskirts to keep the sequence of house styles.
    for (const float yaw : {0.0f, 90.0f, 180.0f, 270.0f}) {
        builder.AddBlock(Euler(0, yaw, 0) * Vec3(kStreetSpacing / 2, 0, kStreetSpacing / 2));
    }
    builder.AddOutskirts();
    AddModel(town, "Approach", kApproach, Matte());
    AddBackdrop(town, kLandmarks);
    AddBunting(town);
    return town;
}

// Indexed by the value of the kind, so the table must follow the order of StreetProp: Shed is 6
// and gets 1.6 by 2.4 by 1.6.
Vec3 PropSize(StreetProp kind) {
    static constexpr Vec3 kSizes[] = {{2.9f, 1, 0.8f}, {3, 1, 1}, {2.9f, 1, 0.9f},    {2.8f, 1, 0.9f},
                                      {2.8f, 1, 1.1f}, {2, 2, 1}, {1.6f, 2.4f, 1.6f}, {2, 1.3f, 2}};
    return kSizes[static_cast<int>(kind)];
}

Ref<Object> AddStreetProp(Ref<Object> parent, StreetProp kind, Vec3 position, float yaw) {
    static std::map<StreetProp, MeshPtr> meshes;
    // A map creates an empty entry for a new kind, and the next line fills it through this
    // reference. Later props of that kind reuse the mesh.
    MeshPtr& mesh = meshes[kind];
    if (!mesh) mesh = ToMesh(PropShape(kind).Grounded(0.4f));
    Object& prop = AddTownModel(parent, std::string(ToText(kind)), mesh, position, yaw).object();
    const Vec3 size = PropSize(kind);
    // Raised by half its height, so that the box stands on the given position.
    prop.Add<BoxCollider>(size, kUp * (size.y / 2));
    AddPaintImpacts(prop);
    return prop;
}

}  // namespace zv::content
