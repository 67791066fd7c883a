#pragma once

#include "content/places/maze_looks.h"
#include "engine/core/ref.h"

namespace zv {
class Object;
}

// What a maze is put together from. The first three are templates with their model and solid collider on the root.
namespace zv::content {

/// The gap between neighbouring cells that the pieces are cut for.
inline constexpr float kMazeGap = 0.2f;

/// A metre along x, to be stretched over a cell's side with +z pointing out of the cell. It reaches to the middle of
/// the gap, where the neighbour's wall meets it. Its material is its own.
Ref<Object> BuildMazeWall(const MazeLook& look);
/// A metre square, to be stretched over a cell; it then covers half of each gap too. Its material is its own.
Ref<Object> BuildMazeFloor(const MazeLook& look);
/// For a cell's corner with the lowest x and z; it stands in the middle of the gap there.
Ref<Object> BuildMazePillar(const MazeLook& look);

/// The land and the landmarks round a maze whose floor covers `area`. Nothing in it is solid.
Ref<Object> AddMazeSurroundings(Ref<Object> parent, const MazeLook& look, const Bounds& area);

}  // namespace zv::content
