#pragma once

#include <memory>
#include <vector>

#include "engine/navigation/navigation.h"

class dtNavMesh;
class dtNavMeshQuery;

namespace zv {

struct NavSettings;
struct Shape;

/// A baked Detour mesh and the questions it answers. Internal to navigation.
class NavMesh {
public:
    /// Null when nothing is walkable. Nobody walks on `barriers`.
    static std::unique_ptr<NavMesh> Bake(const NavSettings& settings, const std::vector<Shape>& solids,
                                         const std::vector<Shape>& barriers);
    /// Takes over a tile of Detour's making.
    NavMesh(unsigned char* tile, int tileSize);

    void FindPath(NavPath& path, Vec3 from, Vec3 to) const;
    std::optional<Vec3> NearestPoint(Vec3 position, float maxDistance) const;
    bool IsLineBlocked(Vec3 from, Vec3 to) const;

private:
    struct Spot;
    struct Trace;

    std::optional<Spot> Locate(Vec3 position, float maxDistance) const;
    Trace TraceLine(const Spot& from, Vec3 to) const;

    std::unique_ptr<dtNavMesh, void (*)(dtNavMesh*)> mesh_;
    std::unique_ptr<dtNavMeshQuery, void (*)(dtNavMeshQuery*)> query_;
};

}  // namespace zv
