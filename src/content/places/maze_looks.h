#pragma once

#include <array>
#include <string>
#include <vector>

#include "content/modelling/shape.h"
#include "engine/render/resources.h"

namespace zv::content {

/// The walls and floors are drawn for cells of this size.
inline constexpr float kMazeCell = 5;
inline constexpr float kMazeWallHeight = 2.8f;

/// One dressing of a maze.
struct MazeLook {
    std::string name;
    /// One for each ninth of the maze, each with a colour and an emblem of its own to find one's way by.
    std::array<TexturePtr, 9> walls;
    TexturePtr floor;
    std::vector<SkyPtr> skies;
    Shape (*pillar)();
    /// The land outside the maze.
    Color ground;
    /// What shows above the walls, round a maze of that radius.
    std::vector<Shape> (*landmarks)(float radius);
};

/// Hedge, castle, candy, ice, temple and toy box.
const std::vector<MazeLook>& MazeLooks();

}  // namespace zv::content
