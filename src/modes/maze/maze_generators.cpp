/*
 * Builds a maze as a grid of cells that remember which of their sides are walled. The recursive
 * and tree generators walk from cell to cell: `Evaluate` walls up a cell on its first visit and
 * names the ways on, until no cell has one left. Division walls in the whole grid first, then cuts
 * rooms until they are one cell in size. The walks need unvisited cells, so a second run on the
 * same generator would find none to enter.
 */
#include "modes/maze/maze_generators.h"

#include <stdexcept>

#include "engine/core/log.h"
#include "engine/core/random.h"

namespace zv::Maze {
namespace {

/// Out of a hundred square rooms, this many are cut along a row.
constexpr int kHorizontalCuts = 43;

}  // namespace

bool& MazeCell::Wall(Direction side) {
    switch (side) {
        case Direction::Right: return WallRight;
        case Direction::Front: return WallFront;
        case Direction::Left: return WallLeft;
        default: return WallBack;
    }
}

// Going `Front` from row 2, column 3 gives row 3, column 3. The result may lie outside the grid,
// so it has to pass `Contains` before it serves as a cell.
CellToVisit CellToVisit::Neighbour(Direction side) const {
    return {Row + (side == Direction::Front) - (side == Direction::Back),
            Column + (side == Direction::Right) - (side == Direction::Left), side};
}

Direction Opposite(Direction side) {
    using enum Direction;
    // Indexed by the value of `Direction`, so the order must follow that enum: `Right` is 1 and
    // finds `Left`. `Start` finds itself, which matches no side.
    constexpr Direction kOpposites[] = {Start, Left, Back, Right, Front};
    return kOpposites[static_cast<int>(side)];
}

BasicMazeGenerator::BasicMazeGenerator(int rows, int columns)
    : rows_(std::max(std::abs(rows), 1)), columns_(std::max(std::abs(columns), 1)), maze_(rows_ * columns_) {}

MazeCell& BasicMazeGenerator::GetMazeCell(int row, int column) {
    if (!Contains(row, column)) {
        Log::Info("{} {}", row, column);
        Log::Info("The maze has {} rows and {} columns", rows_, columns_);
    }
    return maze_[IndexOf(row, column)];
}

std::size_t BasicMazeGenerator::IndexOf(int row, int column) const {
    if (!Contains(row, column)) throw std::out_of_range("No such cell in the maze");
    return row * columns_ + column;
}

std::vector<Direction> BasicMazeGenerator::Evaluate(const CellToVisit& at) {
    MazeCell& cell = GetMazeCell(at.Row, at.Column);
    std::vector<Direction> moves;
    for (const Direction side : kSides) {
        const CellToVisit next = at.Neighbour(side);
        if (Contains(next.Row, next.Column) && CanEnter(next)) {
            moves.push_back(side);
        } else if (!cell.IsVisited && side != Opposite(at.MoveMade)) {
            // Only the first visit raises walls. Later, a side may be closed because the walk left
            // through it, and a wall there would cut the passage. After a move `Right` the way in
            // is `Left`, which stays open too.
            SetWall(at, side, true);
        }
    }
    // This has to come before the visit is recorded: a cell that runs out of ways later, after the
    // walk has branched from it, is no dead end.
    if (moves.empty() && !cell.IsVisited) cell.IsGoal = true;
    cell.IsVisited = true;
    return moves;
}

void BasicMazeGenerator::SetWall(const CellToVisit& at, Direction side, bool stands) {
    GetMazeCell(at.Row, at.Column).Wall(side) = stands;
    const CellToVisit next = at.Neighbour(side);
    if (Contains(next.Row, next.Column)) GetMazeCell(next.Row, next.Column).Wall(Opposite(side)) = stands;
}

void RecursiveMazeGenerator::VisitCell(const CellToVisit& at) {
    // `Evaluate` runs again after each return, because the branch just walked may have used up the
    // other ways. The recursion can go as deep as there are cells, 100 for a 10 by 10 maze.
    for (auto moves = Evaluate(at); !moves.empty(); moves = Evaluate(at)) VisitCell(at.Neighbour(Random().Pick(moves)));
}

void RecursiveMazeGenerator::SetWall(const CellToVisit& at, Direction side, bool stands) {
    GetMazeCell(at.Row, at.Column).Wall(side) = stands;
}

void TreeMazeGenerator::GenerateMaze() {
    const int row = Random().Range(0, RowCount());
    cellsToVisit_ = {{row, Random().Range(0, ColumnCount())}};
    while (!cellsToVisit_.empty()) {
        const int index = GetCellInRange(static_cast<int>(cellsToVisit_.size()) - 1);
        // A copy, because `push_back` below may move the list's storage.
        const CellToVisit at = cellsToVisit_[index];
        const std::vector<Direction> moves = Evaluate(at);
        if (moves.empty()) {
            cellsToVisit_.erase(cellsToVisit_.begin() + index);
        } else {
            cellsToVisit_.push_back(at.Neighbour(Random().Pick(moves)));
        }
    }
}

bool TreeMazeGenerator::CanEnter(const CellToVisit& cell) {
    // A cell waits in the list before `Evaluate` marks it visited. Without the second test another
    // cell could claim it as well, and there would be two ways into it.
    return BasicMazeGenerator::CanEnter(cell) && !IsCellInList(cell.Row, cell.Column);
}

bool TreeMazeGenerator::IsCellInList(int row, int column) const {
    return std::ranges::any_of(cellsToVisit_, [&](const CellToVisit& c) { return c.Row == row && c.Column == column; });
}

int RandomTreeMazeGenerator::GetCellInRange(int max) {
    return Random().Range(0, max + 1);
}

void DivisionMazeGenerator::GenerateMaze() {
    WallIn();
    rectsToDivide_ = {{0, ColumnCount(), RowCount(), 0}};
    // The list grows while it is read, so it is walked by index and each room is copied out.
    for (std::size_t next = 0; next < rectsToDivide_.size(); ++next) {
        const IntRect room = rectsToDivide_[next];
        const int width = room.right - room.left;
        const int height = room.top - room.bottom;
        if (width <= 1 && height <= 1) continue;
        const bool isVertical = width == height ? Random().Range(0, 100) >= kHorizontalCuts : width > height;
        isVertical ? divideVertical(room) : divideHorizontal(room);
    }
}

void DivisionMazeGenerator::WallIn() {
    for (int row = 0; row < RowCount(); ++row) {
        GetMazeCell(row, 0).WallLeft = GetMazeCell(row, ColumnCount() - 1).WallRight = true;
    }
    for (int column = 0; column < ColumnCount(); ++column) {
        GetMazeCell(0, column).WallBack = GetMazeCell(RowCount() - 1, column).WallFront = true;
    }
}

void DivisionMazeGenerator::divideVertical(IntRect room) {
    // The wall goes up to the right of column `cut`. The last column is no choice, so both halves
    // keep at least one: columns 0 to 3 with a cut of 1 give 0 to 1 and 2 to 3.
    const int cut = Random().Range(room.left, room.right - 1);
    const int door = Random().Range(room.bottom, room.top);
    for (int row = room.bottom; row < room.top; ++row) SetWall({row, cut}, Direction::Right, row != door);
    rectsToDivide_.push_back({room.left, cut + 1, room.top, room.bottom});
    rectsToDivide_.push_back({cut + 1, room.right, room.top, room.bottom});
}

void DivisionMazeGenerator::divideHorizontal(IntRect room) {
    const int cut = Random().Range(room.bottom, room.top - 1);
    const int door = Random().Range(room.left, room.right);
    for (int column = room.left; column < room.right; ++column) {
        SetWall({cut, column}, Direction::Front, column != door);
    }
    rectsToDivide_.push_back({room.left, room.right, cut + 1, room.bottom});
    rectsToDivide_.push_back({room.left, room.right, room.top, cut + 1});
}

std::unique_ptr<BasicMazeGenerator> NewMazeGenerator(MazeGenerationAlgorithm algorithm, int rows, int columns) {
    using enum MazeGenerationAlgorithm;
    switch (algorithm) {
        case RecursiveTree: return std::make_unique<RecursiveTreeMazeGenerator>(rows, columns);
        case RandomTree: return std::make_unique<RandomTreeMazeGenerator>(rows, columns);
        case OldestTree: return std::make_unique<OldestTreeMazeGenerator>(rows, columns);
        case RecursiveDivision: return std::make_unique<DivisionMazeGenerator>(rows, columns);
        case PureRecursive: break;
    }
    return std::make_unique<RecursiveMazeGenerator>(rows, columns);
}

}  // namespace zv::Maze
