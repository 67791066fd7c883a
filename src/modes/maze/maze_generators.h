#pragma once

#include <memory>
#include <vector>

#include "engine/core/enum_names.h"

// The generators fill a grid with walls. They draw from the world's generator, so a seed gives one maze.
namespace zv::Maze {

NAMED_ENUM(MazeGenerationAlgorithm, PureRecursive, RecursiveTree, RandomTree, OldestTree, RecursiveDivision)

/// `Right` is the next column, along +x, and `Front` the next row, along +z.
enum class Direction { Start, Right, Front, Left, Back };
inline constexpr Direction kSides[] = {Direction::Right, Direction::Front, Direction::Left, Direction::Back};

/// A wall between two cells may be recorded in either of them, or in both.
struct MazeCell {
    bool IsVisited = false;
    bool WallRight = false;
    bool WallFront = false;
    bool WallLeft = false;
    bool WallBack = false;
    /// A dead end.
    bool IsGoal = false;

    bool& Wall(Direction side);
};

struct CellToVisit {
    int Row = 0;
    int Column = 0;
    Direction MoveMade = Direction::Start;

    CellToVisit Neighbour(Direction side) const;
};

Direction Opposite(Direction side);

class BasicMazeGenerator {
public:
    BasicMazeGenerator(int rows, int columns);
    virtual ~BasicMazeGenerator() = default;

    virtual void GenerateMaze() = 0;

    int RowCount() const { return rows_; }
    int ColumnCount() const { return columns_; }
    bool Contains(int row, int column) const { return row >= 0 && row < rows_ && column >= 0 && column < columns_; }
    // These throw `std::out_of_range` outside the grid.
    MazeCell& GetMazeCell(int row, int column);
    void SetMazeCell(int row, int column, const MazeCell& cell) { maze_[IndexOf(row, column)] = cell; }

protected:
    /// Returns the ways on from a cell. The first time, it walls up all other sides but the way in.
    std::vector<Direction> Evaluate(const CellToVisit& at);
    virtual bool CanEnter(const CellToVisit& cell) { return !GetMazeCell(cell.Row, cell.Column).IsVisited; }
    /// Sets or clears the wall on both of its sides.
    virtual void SetWall(const CellToVisit& at, Direction side, bool stands);

private:
    std::size_t IndexOf(int row, int column) const;

    int rows_;
    int columns_;
    std::vector<MazeCell> maze_;
};

/// Backtracking from the first cell: long, winding ways. It records each wall once.
class RecursiveMazeGenerator : public BasicMazeGenerator {
public:
    using BasicMazeGenerator::BasicMazeGenerator;
    void GenerateMaze() override { VisitCell({}); }

private:
    void VisitCell(const CellToVisit& at);
    void SetWall(const CellToVisit& at, Direction side, bool stands) override;
};

/// Grows from a random cell; which open end it extends next gives the maze its character.
class TreeMazeGenerator : public BasicMazeGenerator {
public:
    using BasicMazeGenerator::BasicMazeGenerator;
    void GenerateMaze() override;

private:
    /// An index from 0, the oldest open end, to `max`, the newest.
    virtual int GetCellInRange(int max) = 0;
    bool CanEnter(const CellToVisit& cell) override;
    bool IsCellInList(int row, int column) const;

    std::vector<CellToVisit> cellsToVisit_;
};

class RecursiveTreeMazeGenerator : public TreeMazeGenerator {
    using TreeMazeGenerator::TreeMazeGenerator;
    int GetCellInRange(int max) override { return max; }
};

class RandomTreeMazeGenerator : public TreeMazeGenerator {
    using TreeMazeGenerator::TreeMazeGenerator;
    int GetCellInRange(int max) override;
};

class OldestTreeMazeGenerator : public TreeMazeGenerator {
    using TreeMazeGenerator::TreeMazeGenerator;
    int GetCellInRange(int) override { return 0; }
};

/// Cuts an open room in two, leaves a door, and does the same to both halves: long straight walls.
class DivisionMazeGenerator : public BasicMazeGenerator {
public:
    using BasicMazeGenerator::BasicMazeGenerator;
    void GenerateMaze() override;

private:
    /// Without the column `right` and the row `top`.
    struct IntRect {
        int left, right, top, bottom;
    };

    void WallIn();
    void divideVertical(IntRect room);
    void divideHorizontal(IntRect room);

    std::vector<IntRect> rectsToDivide_;
};

std::unique_ptr<BasicMazeGenerator> NewMazeGenerator(MazeGenerationAlgorithm algorithm, int rows, int columns);

}  // namespace zv::Maze
