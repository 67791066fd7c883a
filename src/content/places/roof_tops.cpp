/*
 * Builds a rooftop arena in two halves: AddCity makes the scenery and the looks it can take, and
 * BuildRoofTopLevel makes the solid roof with its fittings, spawn markers and level controller.
 * They must agree on where the roof is, centred on the origin at height 0, as the city draws the
 * walls and parapet of the very building whose colliders the level adds. They also share
 * RoofMaterial, so a change to it shows on all roofs. City shapes are sorted by material into
 * Parts, merged by bearing once and reused.
 */
#include "content/places/roof_tops.h"

#include "content/effects/effects.h"
#include "content/effects/skies.h"
#include "content/modelling/meshing.h"
#include "content/modelling/painter.h"
#include "content/modelling/primitives.h"
#include "content/places/arena_layout.h"
#include "content/places/landscape.h"
#include "content/props/props.h"
#include "content/templates/covers.h"
#include "content/templates/guns.h"
#include "content/templates/pickups.h"
#include "engine/physics/collider.h"
#include "engine/render/material.h"
#include "engine/render/model.h"
#include "story/level/level_controller.h"
#include "story/looks/enviroment_control.h"

namespace zv::content {
namespace {

using Eviroement::BossEnvPack;

constexpr unsigned kCream = 0xfff3dc, kSteel = 0x7f8db4, kSlate = 0x454f78, kTimber = 0xb5794a;
constexpr unsigned kWallTints[] = {0xffffff, 0xffd9c2, 0xcfe2ff, 0xfff0b8, 0xe6d2ff, 0xcdf2dc};
// The roof that is fought on lies at 0, five storeys of 4 m above the street.
constexpr float kStreetLevel = -20;
/// Of a window with its share of the wall, and of the roofs' texture.
constexpr float kStorey = 4;
// From middle to middle. Blocks are at most 7 storeys' width, or 28 m, so the streets between them
// are at least 7 m wide.
constexpr float kBlockPitch = 35;
constexpr int kBlocksEachWay = 3;
/// Where the cameras of play and of the cutscenes stay, round the roof that is fought on.
constexpr Bounds kCameras{{-45, -2, -45}, {45, 30, 45}};
constexpr float kParapetHeight = 0.7f;

// One window on a square that AddBuilding repeats every kStorey, both along the wall and up it.
// The parts are painted from back to front: frame, glass, glint and, over the foot of the frame,
// the sill.
TexturePtr Facade(Color wall, Color glass, Color trim, bool arched) {
    return PaintTexture(
        {64, 64}, wall,
        [=](Painter& p) {
            // Runs past both sides, so the band goes on without a break from one window to the
            // next.
            p.Rectangle({-2, 58}, {66, 62}, trim);
            const float rounding = arched ? 13 : 4;
            p.Rectangle({14, 9}, {50, 47}, trim, rounding + 2);
            p.Rectangle({17, 12}, {47, 44}, glass, rounding);
            p.Line({{24, 34}, {36, 19}}, 4, Color(1, 1, 1, 0.35f));
            p.Rectangle({11, 44}, {53, 49}, trim, 2);
        },
        2);
}

// `across` slabs each way on a texture that the roofs repeat every 4 m: 2 gives slabs of 2 m.
TexturePtr Paving(Color slab, Color joint, int across) {
    return PaintTexture({128, 128}, joint, [=](Painter& p) { p.Bricks(slab, {across, across}, 2, 0); });
}

/// Roof gardens on red brick, a pastel town at sunset, and a desert town.
std::vector<BossEnvPack> Looks() {
    const auto lawn = PaintTexture({128, 128}, Rgb(0x62a850), [](Painter& p) { p.Checks(Rgb(0x579c4a), {2, 2}); });
    return {{.skybox = DaySky(), .ground = lawn, .envirment = Facade(Rgb(0xc9705a), Rgb(0x4f8fd0), Rgb(kCream), false)},
            {.skybox = SunsetSky(),
             .ground = Paving(Rgb(0xa9c8d8), Rgb(0x7f9cb4), 2),
             .envirment = Facade(Rgb(0xd8d0e8), Rgb(0xffcf6b), Rgb(0x6c6aa8), false)},
            {.skybox = DesertSky(),
             .vfx = BuildSmokeColumn(kPaintOrange),
             .vfxPosition = {-10.5f, 3.4f, -12},
             .ground = Paving(Rgb(0xc98f62), Rgb(0x9c6a48), 3),
             .envirment = Facade(Rgb(0xe6c48e), Rgb(0x2f7f8f), Rgb(0xb5794a), true)}};
}

Shape WaterTower() {
    // The legs end at 2.2 m, 10 cm inside the tank, which spans 2.1 to 4.7 m. The bands come after
    // the timber colour, as they are painted over it.
    Shape tower = Rod({1.1f, 0, 1.1f}, {0.9f, 2.2f, 0.9f}, 0.12f, 5).Around(4).Painted(kSlate);
    tower += Cylinder(1.5f, 2.6f, 12)
                 .At({0, 3.4f, 0})
                 .Painted(kTimber)
                 .Banded(kUp, 2.6f, 2.8f, Rgb(kSlate))
                 .Banded(kUp, 4, 4.2f, Rgb(kSlate));
    return tower + Cone(1.8f, 1.2f).At({0, 4.7f, 0}).Painted(0xd9594c);
}

/// Its door faces +x.
Shape StairHut() {
    // Goes down to -0.1, so no gap shows at the foot.
    Shape hut = RoundedBox({3, 3.4f, 4}, 0.15f).At({0, 1.6f, 0}).Painted(kCream);
    hut += RoundedBox({3.6f, 0.4f, 4.5f}, 0.15f).At({0.1f, 3.4f, 0}).Painted(0x4b8fdc);
    hut += RoundedBox({0.2f, 3, 1.9f}, 0.08f).At({1.5f, 1.4f, 0}).Painted(0xd9594c);
    return hut + Ball(0.1f, 6).At({1.65f, 1.4f, 0.6f}).Painted(0xffd23d);
}

Shape AirConditioner() {
    const Shape blades =
        Box({0.9f, 0.04f, 0.2f}).Around(2).Turned({0, 30, 0}) + Box({0.2f, 0.04f, 0.9f}).Turned({0, 30, 0});
    const Shape fan = Cylinder(0.56f, 0.1f, 12).Painted(kSlate) + blades.At({0, 0.07f, 0}).Painted(kCream);
    const Shape body =
        RoundedBox({1.5f, 1, 3}, 0.14f).At({0, 0.5f, 0}).Painted(0xd5dcec).Banded(kUp, 0.3f, 0.45f, Rgb(kSteel));
    // The fans land at z = -0.72 and 0.72. With the blades the unit is 1.09 m high, low enough for
    // AddSolid to add cover to it.
    return body + fan.At({0, 1, -0.72f}).Repeated(2, {0, 0, 1.44f});
}

Shape Skylight() {
    return RoundedBox({2.6f, 0.5f, 4}, 0.1f).At({0, 0.25f, 0}).Painted(kCream) +
           ExtrudeSide({{-1.8f, 0.5f}, {-1.2f, 1}, {1.2f, 1}, {1.8f, 0.5f}}, 2.2f, 0.1f)
               .Graded(Rgb(0x3f9fe0), Rgb(0xc8f4ff));
}

/// Faces +x.
Shape Billboard() {
    // Panel and splats are each a little thicker than the layer before, 0.4, 0.46 and 0.56, so
    // they stand out from the board on both faces.
    Shape sign = RoundedBox({9, 3.8f, 0.4f}, 0.2f).Painted(kCream) + Box({8.4f, 3.2f, 0.46f}).Painted(0x2c3560);
    int index = 0;
    for (const Color paint : kPaintColors) {
        const Shape splat = Extrude(StarOutline(8, 1.05f, 0.72f), 0.56f).Turned({0, 0, 20.0f * index});
        // Four splats come to -3, -1, 1 and 3; with another number of paint colours the row would
        // be off centre.
        sign += splat.At({2.0f * index - 3, index % 2 ? 0.35f : -0.35f, 0}).Painted(paint);
        ++index;
    }
    return (sign.At({0, 4, 0}) + Rod({3, 0, 0}, {3, 2.2f, 0}, 0.15f).Paired().Painted(kSlate)).Turned({0, 90, 0});
}

Shape LandingMark() {
    const Shape letter =
        Box({2.2f, 0.03f, 0.4f}).At({0, 0, -0.75f}).Repeated(2, {0, 0, 1.5f}) + Box({0.4f, 0.03f, 1.5f});
    // The upper faces lie at 0.01, 0.025 and 0.045, each layer above the last, so they do not
    // flicker. The yellow disc shows as a rim 0.35 wide.
    return Cylinder(2.9f, 0.02f, 28).Painted(0xeab83f) + Cylinder(2.55f, 0.05f, 28).Painted(kSlate) +
           letter.At({0, 0.03f, 0}).Painted(kCream);
}

/// The meshes of the city, by material.
struct Parts {
    std::vector<Shape> walls;
    std::vector<Shape> roofs;
    std::vector<Shape> plain;
};

// `top` is the middle of the roof, and the walls go from there down to the street.
void AddBuilding(Parts& parts, Vec3 top, Vec2 size, Color tint) {
    const float height = top.y - kStreetLevel;
    // Tiled while a corner of its roof is on the origin and only then moved into place, so the
    // windows are counted from that corner and from the roof down. The box ends 5 cm below `top`,
    // which keeps its lid under the roof's own floor.
    parts.walls.push_back(Box({size.x, height, size.y})
                              .At({size.x / 2, -height / 2, size.y / 2})
                              .Tiled(kStorey)
                              .At(top - Vec3(size.x / 2, 0.05f, size.y / 2))
                              .Graded(tint * Color(0.6f, 0.62f, 0.75f, 1), tint));
    // One ledge for each side, built facing +z and then turned. At 90 and 270 degrees width and
    // depth change places.
    for (const float yaw : {0.0f, 90.0f, 180.0f, 270.0f}) {
        const Vec2 side = std::fmod(yaw, 180.0f) == 0 ? size : Vec2(size.y, size.x);
        // Rises to kParapetHeight and hangs 0.4 below the roof, astride the edge. Shifted by half
        // its thickness, it fills one corner and leaves the other to the next ledge, so the four
        // meet without overlapping.
        const Shape ledge =
            Box({side.x, kParapetHeight + 0.4f, 0.7f}).At({0.35f, kParapetHeight / 2 - 0.2f, side.y / 2});
        parts.plain.push_back(ledge.Turned({0, yaw, 0}).At(top).Painted(Rgb(kCream) * tint));
    }
}

void AddBlock(Parts& parts, int column, int row, Generator& random) {
    // Low where the helicopter flies, and rising into a skyline across the roof from it.
    const int storeys = column > 0 ? random.Range(2, 5) : random.Range(3, 6) - column + std::abs(row) / 2;
    // In column -3 and row 3, a draw of 4 gives 4 + 3 + 1 = 8 storeys and a roof at 12 m; in a
    // column above 0, a draw of 3 gives a roof at -8.
    const Vec3 top{column * kBlockPitch, kStreetLevel + storeys * kStorey, row * kBlockPitch};
    const Vec2 size = Vec2(random.Range(5, 7), random.Range(5, 7)) * kStorey;
    AddBuilding(parts, top, size, Rgb(random.Pick(kWallTints)));
    parts.roofs.push_back(Floor(size).Tiled(kStorey).At(top));
    // The outermost blocks get no fittings and make no draw for them, so moving this limit also
    // changes the blocks that are built after.
    if (std::abs(column) > 2 || std::abs(row) > 2) return;
    // The second fitting stands opposite the first, at least 6 m away along x. Roofs reach at
    // least 10 m from their middle, so neither hangs over the edge.
    const Vec3 corner{random.Range(3.0f, 6.0f), 0, random.Range(-6.0f, 6.0f)};
    // For negative odd sums % 2 gives -1, which counts as true as well, so the fittings alternate
    // across the whole city.
    parts.plain.push_back(((column + row) % 2 ? WaterTower() : StairHut()).At(top + corner));
    parts.plain.push_back((row % 2 ? RoundTree(6, Rgb(0x58a85c)) : Skylight()).At(top - corner));
}

Parts BuildParts() {
    constexpr float kCityWidth = (2 * kBlocksEachWay + 1) * kBlockPitch;
    Parts parts;
    // The fixed seed gives the same city each time. The blocks draw from it in turn, so one more
    // draw anywhere changes all that follow.
    Generator random(7);
    // The roof that is fought on; the loop leaves out its block.
    AddBuilding(parts, {}, kRoofSize, kWhite);
    for (int column = -kBlocksEachWay; column <= kBlocksEachWay; ++column) {
        for (int row = -kBlocksEachWay; row <= kBlocksEachWay; ++row) {
            if (column != 0 || row != 0) AddBlock(parts, column, row, random);
        }
        // Half a pitch beyond the column, in the middle of the street, from z = -60 to 54. The
        // 0.15 m above the ground keep the dashes from flickering at a distance, and turning a
        // copy marks the streets that cross.
        const Shape dashes =
            Floor({0.35f, 2.5f}).At({(column + 0.5f) * kBlockPitch, kStreetLevel + 0.15f, -60}).Repeated(20, {0, 0, 6});
        parts.plain.push_back(dashes.Painted(0xf5d76e));
        parts.plain.push_back(dashes.Turned({0, 90, 0}).Painted(0xf5d76e));
    }
    parts.plain.push_back(Floor(Vec2(kCityWidth), 4).At({0, kStreetLevel, 0}).Painted(0x5a6284));
    // Its hole is as wide as the street floor, 245 m, so the two meet at the city's edge.
    parts.plain.push_back(LandAround(Vec2(kCityWidth)).At({0, kStreetLevel, 0}).Painted(0x8fae8a));
    const auto balloon = [](Generator& g) {
        return HotAirBalloon(3.5f, Rgb(g.Value() < 0.5f ? 0xd9594c : 0x4b8fdc), Rgb(kCream))
            .At({0, g.Range(18.0f, 28.0f), 0});
    };
    for (const Shape& shape : Ring(6, 70, 95, balloon)) parts.plain.push_back(shape);
    // Towers far out in the haze, so that the city goes on to the horizon.
    const auto tower = [](Generator& g) {
        const float height = g.Range(12, 26) * kStorey;
        const Vec2 size = Vec2(g.Range(5, 8), g.Range(5, 8)) * kStorey;
        const Color tint = Rgb(g.Pick(kWallTints));
        return Box({size.x, height, size.y})
            .Tiled(kStorey)
            .At({0, kStreetLevel + height / 2, 0})
            .Graded(tint * Color(0.6f, 0.62f, 0.75f, 1), tint);
    };
    // The corners of the city are about 173 m out, so the ring from 190 m on stands clear of it.
    for (const Shape& shape : Ring(56, 190, 300, tower)) parts.walls.push_back(shape);
    return parts;
}

/// The roof that is fought on shares its material with those around it.
const MaterialPtr& RoofMaterial() {
    // Made by whichever of AddCity and BuildRoofTopLevel asks first.
    static const MaterialPtr kMaterial = NewMaterial({.name = "Roofs", .gloss = 0});
    return kMaterial;
}

// Adds a fitting with one box collider round its whole shape, so the space between the water
// tower's legs is solid too. The box is taken from the shape before it is turned and belongs to
// the prop, so it turns with it.
void AddSolid(Ref<Object> roof, const Shape& shape, Vec3 position, float yaw = 0) {
    const Ref<Object> prop = AddShape(roof, "Fitting", shape.Shaded(0.3f).Grounded(0.4f), {}, position);
    prop->SetLocalRotation(Euler(0, yaw, 0));
    const Bounds bounds = shape.bounds();
    const Vec3 size = bounds.max - bounds.min;
    prop->Add<BoxCollider>(size, (bounds.min + bounds.max) / 2.0f);
    AddPaintImpacts(*prop);
    // Low things such as air conditioners and skylights give cover; the hut and the water tower
    // are too tall for it.
    if (size.y < 1.2f) AddCovers(prop, {size.x, 1, size.z});
}

/// Whatever is tall stands against the far edge, so that nobody can hide from the gunner for good.
void Furnish(Ref<Object> roof) {
    // 1.8 m in from the edge at low x. The huts are 3 m deep, so their backs stay 0.3 m inside it,
    // with the doors facing the middle of the roof.
    const float farEdge = 1.8f - kRoofSize.x / 2;
    for (const float z : {-7.0f, 8.0f}) AddSolid(roof, StairHut(), {farEdge, 0, z});
    AddSolid(roof, WaterTower(), {farEdge + 0.2f, 0, -12});
    // The billboard and the landing mark go through AddShape and not AddSolid, so they get no
    // collider here.
    AddShape(roof, "Billboard", Billboard(), {}, {farEdge - 1.5f, 0, 0.5f});
    AddShape(roof, "Landing mark", LandingMark(), Matte(), {-1, 0.01f, 0.5f})->Get<Model>()->castsShadow = false;
    for (const Vec3 at : {Vec3(5.5f, 0, 4), Vec3(6, 0, -3.5f), Vec3(0.5f, 0, 7.5f), Vec3(0.5f, 0, -6.5f)})
        AddSolid(roof, AirConditioner(), at);
    for (const Vec3 at : {Vec3(4.5f, 0, 10.5f), Vec3(4.5f, 0, -10)}) AddSolid(roof, Skylight(), at);
    // The yaw comes from x, just to vary it: 9 gives a full turn, 9.2 gives 8 degrees and 8 gives
    // 320.
    for (const Vec3 at : {Vec3(9, 0, 11), Vec3(9.2f, 0, -11), Vec3(8, 0, -11.5f)})
        AddSolid(roof, CrateShape(), at, at.x * 40);
    for (const Vec3 at : {Vec3(3.6f, 0, 0.5f), Vec3(-1.5f, 0, -4.2f), Vec3(-1.5f, 0, 5.2f)}) {
        const Ref<Object> barrel = BuildBarrel();
        barrel->SetParent(roof);
        barrel->SetLocalPosition(at);
    }
}

void AddFloorAndParapet(Ref<Object> roof) {
    AddShape(roof, "Floor", Floor(kRoofSize).Tiled(kStorey), RoofMaterial())->Get<Model>()->castsShadow = false;
    // A metre thick and sunk by half of that, so that feet stand at 0.
    roof->Add<BoxCollider>(Vec3(kRoofSize.x, 1, kRoofSize.y), kUp * -0.5f);
    // Colliders only: the ledges seen here are those AddBuilding makes for the city. Both are 0.7
    // thick, astride the edge, and rise to kParapetHeight, so a change to one needs the same
    // change in the other.
    for (const float side : {-0.5f, 0.5f}) {
        roof->Add<BoxCollider>(Vec3(0.7f, 2 * kParapetHeight, kRoofSize.y), kRight * side * kRoofSize.x);
        roof->Add<BoxCollider>(Vec3(kRoofSize.x, 2 * kParapetHeight, 0.7f), kForward * side * kRoofSize.y);
    }
    AddPaintImpacts(*roof);
}

}  // namespace

Ref<Object> AddCity() {
    // Merged on the first call and shared by each city after it. Faces turned away from all of
    // kCameras are dropped, so a camera that leaves those bounds may see holes; widen them if one
    // has to. The order walls, roofs, plain is relied on below.
    static const auto kMeshes = [] {
        const Parts parts = BuildParts();
        return std::array{MergeByBearing(parts.walls, kCameras), MergeByBearing(parts.roofs, kCameras),
                          MergeByBearing(parts.plain, kCameras)};
    }();
    const Ref<Object> city = NewObject("City");
    auto& looks = *city->Add<Eviroement::BossEnviromentControl>();
    looks.enviromentPacks = Looks();
    // The very materials the backdrops are given below, so a look set on them shows on every roof
    // or wall at once.
    looks.groundMaterial = RoofMaterial();
    looks.enviromentMaterial = NewMaterial({.name = "Walls", .gloss = 0});
    AddBackdrop(city, kMeshes[0], looks.enviromentMaterial);
    AddBackdrop(city, kMeshes[1], looks.groundMaterial);
    AddBackdrop(city, kMeshes[2], Matte());
    return city;
}

Ref<Object> BuildRoofTopLevel() {
    // Waves of two, three, four and five.
    constexpr int kEnemies = 14;
    constexpr Vec3 kEntrances[] = {{-7, 0, -7}, {-7, 0, 8}, {-8.5f, 0, 0.5f}, {-5, 0, -11.5f}, {-6, 0, 12}};
    const Ref<Object> roof = NewTemplate("RoofTopLevel");
    AddFloorAndParapet(roof);
    Furnish(roof);

    Vantor::LevelController& level = *roof->Add<Vantor::LevelController>();
    level.playerAI = AddSpawnMarker(roof, {kGunnerSpot, kGunnerHeading, LevelSystem::CHARACTERTYPE::PLAYER});
    // The entrances are used in turn, so five enemies in a row come from five different places.
    // With 14 enemies the first four entrances serve three each and the last one two.
    for (int i = 0; i < kEnemies; ++i)
        level.enemyTeamAI.push_back(AddSpawnMarker(roof, {kEntrances[i % std::size(kEntrances)], 90}));
    return roof;
}

}  // namespace zv::content
