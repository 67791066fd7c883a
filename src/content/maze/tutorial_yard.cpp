/*
 * Builds the tutorial's walled yard from a small text plan. Each open cell gets a floor piece and
 * a wall on the sides that face a closed cell, then pillars go to the corners and three targets
 * beyond the firing line. Cells, pillars and surroundings share one mapping from row and column to
 * position, so they move together when it changes, whereas the targets hang on
 * `kTutorialFiringLine`.
 */
#include "content/maze/tutorial.h"
#include "content/modelling/meshing.h"
#include "content/modelling/primitives.h"
#include "content/places/maze_pieces.h"
#include "content/templates/guns.h"
#include "engine/physics/collider.h"
#include "engine/render/model.h"
#include "modes/maze/maze_generators.h"
#include "modes/maze/maze_props.h"

namespace zv::content {
namespace {

using namespace Maze;

/// Seen from above: the two lanes, each with room for the camera behind its start, and the range at their end.
constexpr const char* kPlan[] = {"....##",  //
                                 "######",  //
                                 ".#..##",  //
                                 ".S....",  //
                                 ".#...."};
constexpr int kRows = std::size(kPlan);
constexpr int kColumns = 6;
constexpr Vec3 kHalfCell{kMazeCell / 2, 0, kMazeCell / 2};

/// Rows count from the bottom of the plan.
bool IsOpen(int row, int column) {
    // Anything but a dot is open, so the `S` counts as floor. Cells outside the plan count as
    // closed, which gives the outermost cells their walls.
    return row >= 0 && row < kRows && column >= 0 && column < kColumns && kPlan[kRows - 1 - row][column] != '.';
}

// Puts the `S`, at row 1 and column 1, on the origin. The turn at row 3, column 1 then lies two
// steps along z and the firing line two more along x, which has to agree with the 10.4 in
// `kTutorialCorner` and `kTutorialFiringLine`.
Vec3 CentreOf(int row, int column) {
    return Vec3(column - 1, 0, row - 1) * (kMazeCell + kMazeGap);
}

void AddCells(Ref<Object> yard, const MazeLook& look) {
    CutScenewallManager& dresser = *yard->Add<CutScenewallManager>();
    const Ref<Object> floor = BuildMazeFloor(look);
    const Ref<Object> wall = BuildMazeWall(look);
    floor->SetLocalScale({kMazeCell, 1, kMazeCell});
    wall->SetLocalScale({kMazeCell, 1, 1});
    for (int row = 0; row < kRows; ++row) {
        for (int column = 0; column < kColumns; ++column) {
            if (!IsOpen(row, column)) continue;
            dresser.Floor.push_back(Instantiate(floor, CentreOf(row, column), {}, yard)->Get<Model>());
            for (const Direction side : kSides) {
                const CellToVisit next = CellToVisit{row, column}.Neighbour(side);
                if (IsOpen(next.Row, next.Column)) continue;
                const Vec3 outward(next.Column - column, 0, next.Row - row);
                // `outward` is one unit along x or z, so the product shifts the wall by half a
                // cell on that axis alone.
                const Vec3 place = CentreOf(row, column) + outward * kHalfCell;
                dresser.m_Renderer.push_back(Instantiate(wall, place, LookRotation(outward), yard)->Get<Model>());
            }
        }
    }
}

/// At every corner where a wall ends.
void AddPillars(Ref<Object> yard, const MazeLook& look) {
    const Ref<Object> pillar = BuildMazePillar(look);
    for (int row = 0; row <= kRows; ++row) {
        for (int column = 0; column <= kColumns; ++column) {
            const int open =
                IsOpen(row, column) + IsOpen(row - 1, column) + IsOpen(row, column - 1) + IsOpen(row - 1, column - 1);
            // With no open cell there is nothing to border, and with four the corner lies in the
            // middle of open floor.
            if (open > 0 && open < 4) Instantiate(pillar, CentreOf(row, column) - kHalfCell, {}, yard);
        }
    }
}

/// A board on legs, facing the firing line.
void AddTarget(Ref<Object> yard, Vec3 fromFiringLine, float height) {
    constexpr float kRadius = 0.85f;
    Shape board = Torus(kRadius, 0.08f, 24).Painted(0x3b3470);
    for (int ring = 0; ring < 4; ++ring) {
        const float step = static_cast<float>(ring);
        // Each disc is smaller but 0.02 thicker than the last, so it stands out by 0.01 on both
        // faces instead of sharing a plane with it. The thickest, 0.18, sets the collider's depth.
        board += Cylinder(kRadius * (1 - step / 4), 0.12f + 0.02f * step, 24).Painted(ring % 2 ? 0xe8413c : 0xfff6e4);
    }
    const Shape legs = Rod({0.6f, 0, 0.25f}, {0.2f, height, 0.15f}, 0.06f).Paired().Painted(0x9a6a3a);
    const Shape whole = board.Turned({90, 0, 0}).At(kUp * height) + legs;
    const Ref<Object> target = AddShape(yard, "Target", whole, Vinyl(), kTutorialFiringLine + fromFiringLine);
    target->SetLocalRotation(AngleAxis(90, kUp));
    target->Add<BoxCollider>(Vec3(2 * kRadius, 2 * kRadius, 0.18f), kUp * height);
    AddPaintImpacts(*target);
}

}  // namespace

Ref<Object> AddTutorialYard() {
    const MazeLook& look = MazeLooks().front();
    const Ref<Object> yard = NewObject("Tutorial yard");
    yard->SetActive(false);
    AddCells(yard, look);
    AddPillars(yard, look);
    // The first stands where the crosshair rests, for the pupil cannot turn while learning to fire.
    AddTarget(yard, {6.5f, 0, -0.85f}, 1.45f);
    AddTarget(yard, {10, 0, 2.2f}, 1.9f);
    AddTarget(yard, {10.5f, 0, -3.4f}, 1.7f);

    // Spans the whole plan, closed cells included.
    const Bounds area{CentreOf(0, 0) - kHalfCell, CentreOf(kRows - 1, kColumns - 1) + kHalfCell};
    AddMazeSurroundings(yard, look, area);
    return yard;
}

}  // namespace zv::content
