/*
 * Builds mazes with each algorithm in several sizes and many seeds, checks that they are free of
 * loops and closed to the outside, and then asks for cells off the grid. Explore walks from cell
 * to cell through IsOpen and fills a Survey, whose totals are compared with the size of the grid.
 */
#include "modes/maze/maze_generators.h"

#include "support/engine/engine_test.h"

namespace zv::Maze {
namespace {

using MazeGenerators = EngineTest;

// A way is open only if neither cell has a wall on the shared side. A gap in the outer wall is
// reported and then counts as closed, which keeps Explore within the grid.
bool IsOpen(BasicMazeGenerator& maze, const CellToVisit& at, Direction side) {
    const CellToVisit next = at.Neighbour(side);
    if (maze.GetMazeCell(at.Row, at.Column).Wall(side)) return false;
    EXPECT_TRUE(maze.Contains(next.Row, next.Column)) << "There is a hole in the outer wall";
    return maze.Contains(next.Row, next.Column) && !maze.GetMazeCell(next.Row, next.Column).Wall(Opposite(side));
}

struct Survey {
    int reached = 0;
    int passages = 0;
    int goalsWithAWayOn = 0;
};

Survey Explore(BasicMazeGenerator& maze) {
    Survey survey;
    std::vector<bool> seen(maze.RowCount() * maze.ColumnCount());
    for (std::vector<CellToVisit> open(1); !open.empty();) {
        const CellToVisit at = open.back();
        open.pop_back();
        // A cell can be pushed from several neighbours before it is visited, hence the check on
        // taking it out.
        if (seen[at.Row * maze.ColumnCount() + at.Column]) continue;
        seen[at.Row * maze.ColumnCount() + at.Column] = true;
        int ways = 0;
        for (const Direction side : kSides) {
            if (!IsOpen(maze, at, side)) continue;
            ++ways;
            open.push_back(at.Neighbour(side));
        }
        ++survey.reached;
        survey.passages += ways;
        survey.goalsWithAWayOn += maze.GetMazeCell(at.Row, at.Column).IsGoal && ways > 1;
    }
    // Each passage was counted from both of its cells: a 2x2 maze gives 1 + 2 + 2 + 1 = 6 ways,
    // thus 3 passages.
    survey.passages /= 2;
    return survey;
}

TEST_F(MazeGenerators, LeaveExactlyOneWayBetweenAnyTwoCellsAndNoneOut) {
    constexpr std::pair<int, int> kSizes[] = {{1, 1}, {1, 6}, {6, 1}, {2, 2}, {4, 3}, {5, 8}, {9, 9}, {12, 12}};
    for (const MazeGenerationAlgorithm algorithm : AllValues<MazeGenerationAlgorithm>()) {
        for (const auto& [rows, columns] : kSizes) {
            for (int seed = 0; seed < 40; ++seed) {
                SCOPED_TRACE(fmt::format("{} {}x{}, seed {}", ToText(algorithm), rows, columns, seed));
                // Seeded before the maze is made, so that the seed in the trace repeats a failure.
                Random().Seed(seed);
                const auto maze = NewMazeGenerator(algorithm, rows, columns);
                maze->GenerateMaze();
                const Survey survey = Explore(*maze);
                ASSERT_EQ(survey.reached, rows * columns);
                // With all cells reached, one passage fewer than cells rules out loops: 4x3 needs
                // 12 cells and 11 passages.
                ASSERT_EQ(survey.passages, rows * columns - 1);
                ASSERT_EQ(survey.goalsWithAWayOn, 0);
            }
        }
    }
}

TEST_F(MazeGenerators, RefuseCellsOutsideTheGrid) {
    RecursiveMazeGenerator maze(-2, 0);
    // A negative count loses its sign and 0 becomes 1, so column 1 below is already outside.
    EXPECT_EQ(maze.RowCount(), 2);
    EXPECT_EQ(maze.ColumnCount(), 1);
    EXPECT_THROW(maze.GetMazeCell(-1, 0), std::out_of_range);
    EXPECT_TRUE(Logged("-1 0"));
    EXPECT_THROW(maze.SetMazeCell(0, 1, {}), std::out_of_range);
}

}  // namespace
}  // namespace zv::Maze
