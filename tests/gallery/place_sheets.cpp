/*
 * Shows the mazes and the stadium in their different looks, as two-column grids. A small maze is
 * built afresh for each look and destroyed after its picture. The stadium is built once with its
 * bunkers, and its shared materials are given new textures for each dressing, with two views taken
 * each time.
 */
#include "content/places/maze_pieces.h"
#include "content/places/stadium.h"
#include "engine/render/material.h"
#include "engine/render/model.h"
#include "engine/render/sky.h"
#include "gallery/gallery.h"

namespace zv::gallery {
namespace {

using namespace content;

/// Three cells by three, with a few inner walls.
void AddSampleMaze(Ref<Object> root, const MazeLook& look) {
    // Distance between cell centres; the gap leaves room between the walls of neighbouring cells.
    constexpr float kPitch = kMazeCell + kMazeGap;
    const Ref<Object> wall = BuildMazeWall(look), floor = BuildMazeFloor(look), pillar = BuildMazePillar(look);
    // Yaws of the walls of each cell, counted along x first and then z: 0 faces +z, 90 +x, 180 -z
    // and 270 -x. Cell 0 has its two outer walls, at 180 and 270. The boundary between cells 3 and
    // 6 is listed from both sides, so it gets two walls, kMazeGap apart.
    const std::array<std::vector<float>, 9> sides{
        {{180, 270}, {180}, {180, 90}, {270, 0}, {}, {90}, {0, 270, 180}, {0}, {0, 90}}};
    for (int cell = 0; cell < 9; ++cell) {
        const Vec3 centre = Vec3(cell % 3, 0, cell / 3) * kPitch;
        Instantiate(floor, centre, {}, root)->SetLocalScale({kMazeCell, 1, kMazeCell});
        for (const float yaw : sides[cell]) {
            const Quat turn = Euler(0, yaw, 0);
            const Ref<Object> piece = Instantiate(wall, centre + turn * kForward * (kMazeCell / 2), turn, root);
            piece->SetLocalScale({kMazeCell, 1, 1});
            // The texture depends on the cell, so each piece gets its own material. look.walls
            // must hold at least nine entries.
            piece->Get<Model>()->material = NewMaterial({.texture = look.walls[cell], .gloss = 0});
        }
    }
    // Nine cells have four by four corners, each half a cell back from where a centre would be.
    for (int corner = 0; corner < 16; ++corner) {
        Instantiate(pillar, Vec3(corner % 4, 0, corner / 4) * kPitch - Flat(Vec3(kMazeCell / 2)), {}, root);
    }
    AddMazeSurroundings(root, look, Bounds::Around(Flat(Vec3(kPitch)), Vec3(3 * kPitch)));
}

}  // namespace

GALLERY_SHEET(mazes) {
    std::vector<Bitmap> views;
    for (const MazeLook& look : MazeLooks()) {
        const Ref<Object> root = NewObject(look.name);
        AddSampleMaze(root, look);
        SetSky(look.skies.front());
        studio.Look({5.2f, 1.9f, 0.6f}, {4.6f, 1.4f, 10}, 55);
        views.push_back(studio.Shoot({960, 540}));
        // The next maze is built in the same place, so this one has to go first.
        DestroyNow(root);
    }
    studio.Save(Grid(views, 2));
}

GALLERY_SHEET(stadium) {
    const Ref<Object> stadium = AddStadium({});
    for (const Bunker kind : AllValues<Bunker>()) {
        const int i = static_cast<int>(kind);
        // Rows of four: kind 5 lands at x = -3, z = -1. The last argument alternates between 0 and
        // 1 like a chessboard, so neighbours differ.
        AddBunker(stadium, kind, {-8.5f + 5.5f * (i % 4), 0, -9.0f + 8 * (i / 4)}, 15, (i + i / 4) % 2);
    }
    std::vector<Bitmap> views;
    for (const StadiumDressing& dressing : {SnowDressing(), NightDressing(), GreenDressing()}) {
        const StadiumMaterials& look = StadiumLook();
        SetSky(dressing.sky);
        // The built stadium uses these same materials, so a new texture shows without rebuilding.
        look.stands->texture = dressing.stands;
        look.ground->texture = dressing.ground;
        for (const int i : {0, 1}) look.bunkers[i]->texture = dressing.bunkers[i];
        studio.Look({-2, 2, -19}, {0, 1.7f, 0}, 55);
        views.push_back(studio.Shoot({960, 540}));
        // views already holds the first shot of this dressing, so its size is 1, 3 and 5 and the
        // camera stands 4, 8 and 12 high.
        studio.Look({-12, 2.0f + 2 * views.size(), 6}, {10, 2, -6}, 55);
        views.push_back(studio.Shoot({960, 540}));
    }
    studio.Save(Grid(views, 2));
}

}  // namespace zv::gallery
