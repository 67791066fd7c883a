#pragma once

#include <optional>
#include <vector>

#include "engine/core/math.h"

// Questions about where a fighter can walk, answered by the mesh that a `NavSurface` baked last.
namespace zv {

struct NavPath {
    enum class Status {
        Complete,
        /// The goal cannot be reached; the path ends as near to it as it can.
        Partial,
        /// There is no mesh near one of the ends, and there are no corners.
        Invalid
    };

    Status status = Status::Invalid;
    /// From the start to the end, both included and both on the mesh.
    std::vector<Vec3> corners;

    float length() const;
};

/// Fills `path`, which the caller may keep to save allocations. False when it is invalid. Each end is first moved onto
/// the mesh, by up to two metres.
bool FindPath(NavPath& path, Vec3 from, Vec3 to);

/// The nearest point of the mesh, if there is one within the distance.
std::optional<Vec3> NearestNavPoint(Vec3 position, float maxDistance);

/// Whether a straight walk meets an edge of the mesh. A line that starts just off the mesh, as a fighter against a wall
/// does, is shifted onto it; one that starts far from any mesh is blocked.
bool IsNavLineBlocked(Vec3 from, Vec3 to);

}  // namespace zv
