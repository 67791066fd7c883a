/*
 * Lays a maze of floor and wall blocks in one pass over the cells, choosing for each cell whether
 * the way goes on to the right or forward.
 */
#include "support/engine/solids.h"

#include "engine/core/random.h"

namespace zv {

void BuildBareMaze(int cells, float cellWidth) {
    constexpr float kWallHeight = 3;
    constexpr float kWallThickness = 0.5f;
    const auto wall = [&](Vec3 foot, Vec3 along) {
        NewBlock(foot + kUp * (kWallHeight / 2), along * cellWidth + Vec3(kWallThickness, kWallHeight, kWallThickness));
    };
    Generator random;
    for (int row = 0; row < cells; ++row) {
        for (int column = 0; column < cells; ++column) {
            const Vec3 centre = Vec3(column + 0.5f, 0, row + 0.5f) * cellWidth;
            NewBlock(centre - kUp * 0.1f, {cellWidth, 0.2f, cellWidth});
            const bool lastRow = row == cells - 1;
            const bool lastColumn = column == cells - 1;
            // The last row must open right and the last column forward, so the far corner alone
            // opens neither. With 3 cells a side, 8 of the 9 open one side each, which joins them
            // all without a loop.
            const bool opensRight = !lastColumn && (lastRow || random.Value() < 0.5f);
            if (!opensRight) wall(centre + kRight * (cellWidth / 2), kForward);
            if (opensRight || lastRow) wall(centre + kForward * (cellWidth / 2), kRight);
            // Neighbours share their right and forward walls, so the outer left and back sides are
            // added by the first column and row.
            if (column == 0) wall(centre - kRight * (cellWidth / 2), kForward);
            if (row == 0) wall(centre - kForward * (cellWidth / 2), kRight);
        }
    }
}

}  // namespace zv
