#pragma once

#include <vector>

#include "engine/core/math.h"

namespace zv::Kelvro {

/// A spot that somebody could be hiding at.
struct SearchPoint {
    Vec3 Position;
    /// Where to go first when coming from the side it is hidden from.
    Vec3 ApproachPosition = Position;
    /// The side it can be seen from; zero in the open.
    Vec3 Normal;
    /// Seeing it is not enough.
    bool RequiresReaching = false;
    /// From how far it can be seen.
    float Visibility = kInfinity;
    // Its neighbours along a chain of covers, or -1.
    int Left = -1;
    int Right = -1;
};

/// Points that lie together, and are searched together.
struct SearchBlock {
    /// Of the points still to inspect.
    std::vector<int> Indices;
    /// Of every point that it has ever held.
    Vec3 Center;
    int Total = 0;

    bool Empty() const { return Indices.empty(); }
};

/// The points of a search, in blocks.
struct SearchPointData {
    /// Points nearer than this to each other share a block.
    static constexpr float BlockThreshold = 3;
    /// No point can be inspected from farther than this.
    static constexpr float VerifyDistance = 16;

    std::vector<SearchPoint> Points;
    std::vector<SearchBlock> Blocks;

    /// Puts the point into the first block that is close, or a new one, and returns its index.
    int Add(SearchPoint point);
    void LinkRight(int left, int right);
    /// Joins the blocks that have grown close to each other.
    void MergeBlocks();

private:
    void Join(SearchBlock& block, int index) const;
    bool IsClose(const SearchBlock& block, Vec3 position) const;
};

/// The points of the whole level: along the fronts of its covers, and over its search zones.
namespace GlobalSearchCache {

/// Made when a level's first search starts, by which time the level stands, and again every five minutes.
const SearchPointData& Generated();
/// Has them made afresh, for a level that has been rebuilt.
void Restart();

}  // namespace GlobalSearchCache
}  // namespace zv::Kelvro
