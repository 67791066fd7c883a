#pragma once

#include <array>

#include "engine/core/behaviour.h"
#include "engine/core/global.h"
#include "modes/maze/maze_generators.h"
#include "modes/maze/maze_props.h"

namespace zv::Maze {

/// In the scene "MazeEnv": builds the level's maze as its own children, and finds places in it for the enemies. The
/// centre of the first cell, where the player starts, is the origin.
class MazeSpawner : public Behaviour<MazeSpawner> {
public:
    /// The index of the chosen look.
    static inline Global<int> randomnum;

    MazeGenerationAlgorithm Algorithm = MazeGenerationAlgorithm::PureRecursive;
    /// Off, the world's generator starts again from `RandomSeed` for each maze.
    bool FullRandom = false;
    int RandomSeed = 12345;
    // A running level's own sizes replace these.
    int Rows = 5;
    int Columns = 5;
    float CellWidth = 5;
    float CellHeight = 5;
    bool AddGaps = true;

    /// Templates: a metre square and a metre long, each with a `Model` on its root.
    Ref<Object> Floor;
    Ref<Object> Wall;
    /// Templates that may be unset. The goal marks dead ends.
    Ref<Object> Pillar;
    Ref<Object> GoalTemplate;
    std::vector<CutScenewallManager::WallTexture> Walls;

    /// Switched off; about every other cell gets a copy.
    Ref<Object> searchZone;
    /// Has a `NavSurface`.
    Ref<Object> navMeshSurface;
    Ref<Object> minimapCam;
    /// Stands in for the maze until the tutorial is over.
    Ref<Object> mazeTutorial;

    std::shared_ptr<BasicMazeGenerator> mMazeGenerator;
    std::vector<Ref<Object>> walls;

    void GenerateMaze();
    /// Replaces the tutorial's yard with the maze.
    Sequence GenerateLevelMaze();
    /// Moves that spawn marker from cell to cell until it is away from the player, out of sight and on its own.
    void CheckEnemyPositionWithPlayer(int enemyNumber) const;
    /// Scatters the level's spawn markers over the cells.
    void SetEnemiesPositions() const;
    Vec3 CellCentre(int row, int column) const;

private:
    void OnCreate() override;
    void OnStart() override;

    void TakeLevelSize();
    void BuildCell(int row, int column);
    void AddWall(int row, int column, Direction side);
    void putMaterial(int row, int column, Object& wall);
    void GeneratePillars();
    void bakeMaze() const;
    Vec3 RandomSpawnPoint() const;
    Bounds area() const;
    CutScenewallManager::WallTexture& look() { return Walls.at(*randomnum); }

    /// Shared, so that each region's walls are drawn together.
    std::array<MaterialPtr, 9> regionMaterials_;
};

}  // namespace zv::Maze
