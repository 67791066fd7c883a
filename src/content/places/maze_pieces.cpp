/*
 * Turns a MazeLook into the wall, floor and pillar templates of a maze and into the scenery round
 * it. Walls and floors are a metre wide before stretching and shaped alike in every look, so their
 * meshes are made once and kept, while each call makes a new material. Pillars differ in shape, so
 * their mesh is built on each call.
 */
#include "content/places/maze_pieces.h"

#include "content/modelling/meshing.h"
#include "content/modelling/primitives.h"
#include "content/places/landscape.h"
#include "content/templates/guns.h"
#include "engine/physics/collider.h"
#include "engine/render/material.h"
#include "engine/render/model.h"

namespace zv::content {
namespace {

constexpr float kWallInside = -0.2f;
constexpr float kWallOutside = kMazeGap / 2;

/// The inner face, curving over at the top. Its foot is darkened to sit it on the floor.
Shape WallShape() {
    const Vec2 profile[] = {{kWallOutside, kMazeWallHeight},
                            {-0.08f, kMazeWallHeight - 0.03f},
                            {kWallInside, kMazeWallHeight - 0.2f},
                            {kWallInside, 0.9f},
                            {kWallInside, 0}};
    const Shape face = Surface(1, 4, [&](float u, float v) {
        // The profile holds depth first and height second, so its x becomes the wall's z. v = 0 is
        // the upper edge, in the middle of the gap.
        const Vec2 point = profile[RoundToInt(v * 4)];
        return Vec3(u - 0.5f, point.y, point.x);
    });
    const Shape back = Card({1, kMazeWallHeight}).Turned({0, 180, 0}).At({0, kMazeWallHeight / 2, kWallOutside});
    return (face + back).Projected(kRight).Grounded(0.9f, 0.28f);
}

}  // namespace

Ref<Object> BuildMazeWall(const MazeLook& look) {
    static const MeshPtr kMesh = ToMesh(WallShape());
    const Ref<Object> wall = NewTemplate("Wall");
    wall->SetTag("Wall");
    // Starts out with the picture of region 0.
    wall->Add<Model>(kMesh, NewMaterial({.name = "MazeWall", .texture = look.walls[0], .gloss = 0}));
    wall->Add<BoxCollider>(Vec3(1, kMazeWallHeight, kWallOutside - kWallInside),
                           Vec3(0, kMazeWallHeight / 2, (kWallInside + kWallOutside) / 2));
    AddPaintImpacts(*wall);
    return wall;
}

Ref<Object> BuildMazeFloor(const MazeLook& look) {
    // Stretched over a cell of 5 m this gives 5.2 m, 0.1 more on each side.
    constexpr float kSide = 1 + kMazeGap / kMazeCell;
    static const MeshPtr kMesh = ToMesh(Floor(Vec2(kSide)));
    const Ref<Object> floor = NewTemplate("Floor");
    floor->Add<Model>(kMesh, NewMaterial({.name = "MazeFloor", .texture = look.floor, .gloss = 0}))->castsShadow =
        false;
    // A metre thick and sunk by half of that, so its upper face lies at 0.
    floor->Add<BoxCollider>(Vec3(kSide, 1, kSide), Vec3(0, -0.5f, 0));
    AddPaintImpacts(*floor);
    return floor;
}

Ref<Object> BuildMazePillar(const MazeLook& look) {
    const Vec3 middleOfGap{-kMazeGap / 2, 0, -kMazeGap / 2};
    const Ref<Object> pillar = NewTemplate("Pillar");
    pillar->Add<Model>(ToMesh(look.pillar().At(middleOfGap)), Matte());
    pillar->Add<BoxCollider>(Vec3(0.88f, 3.2f, 0.88f), middleOfGap + kUp * 1.6f);
    AddPaintImpacts(*pillar);
    return pillar;
}

Ref<Object> AddMazeSurroundings(Ref<Object> parent, const MazeLook& look, const Bounds& area) {
    const Vec2 size{area.size().x, area.size().z};
    // The radius clears the corners by 2 m: an area of 40 by 30 gives 25 + 2 = 27. Bearings are
    // taken from the origin, so all is merged there and moved to the area afterwards.
    std::vector<MeshPtr> meshes = MergeByBearing(look.landmarks(Length(size) / 2 + 2));
    // The hole is a metre smaller than the area, so the land runs on under the floor's edges, 3 cm
    // lower to keep the two from flickering.
    meshes.push_back(ToMesh(LandAround(size - 1.0f).At({0, -0.03f, 0}).Painted(look.ground)));
    const Ref<Object> surroundings = AddBackdrop(parent, meshes);
    surroundings->SetPosition(Flat(area.centre()));
    return surroundings;
}

}  // namespace zv::content
