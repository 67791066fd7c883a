/*
 * Answers questions about paths, nearest points and straight lines on one baked Detour tile. Each
 * public query first snaps its starting position to a polygon with `Locate`; paths and line checks
 * then use `TraceLine` for the straight way, and `FindPath` searches only if that fails. The
 * queries are const but share the working memory in `query_`, so calls on one mesh must not
 * overlap between threads.
 */
#include "engine/navigation/nav_mesh.h"

#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>

#include <array>
#include <stdexcept>

namespace zv {
namespace {

constexpr int kMostSearchNodes = 8192;
constexpr int kMostPolygons = 1024;
constexpr int kMostCorners = 256;
constexpr float kPathSnap = 2;
constexpr float kLineSnap = 1;
/// Detour's look-up boxes were made before the mesh was lowered onto the ground.
constexpr float kHeightSlack = 0.25f;
/// A line that starts or ends on an edge of the mesh is kept this far from it, where rounding cannot block it.
constexpr float kEdgeTolerance = 0.02f;

// The default filter accepts any polygon with a flag set, which the bake gives to all of them.
const dtQueryFilter* Everywhere() {
    static const dtQueryFilter filter;
    return &filter;
}

// The mean of the corners lies inside, as the polygons are convex. The reference is not checked,
// so it must be a valid one, such as `Locate` returns.
Vec3 CentreOf(const dtNavMesh& mesh, dtPolyRef polygon) {
    const dtMeshTile* tile = nullptr;
    const dtPoly* poly = nullptr;
    mesh.getTileAndPolyByRefUnsafe(polygon, &tile, &poly);
    Vec3 sum;
    for (int i = 0; i < poly->vertCount; ++i) {
        const float* corner = &tile->verts[3 * poly->verts[i]];
        sum += Vec3(corner[0], corner[1], corner[2]);
    }
    return sum / static_cast<float>(poly->vertCount);
}

}  // namespace

struct NavMesh::Spot {
    dtPolyRef polygon = 0;
    Vec3 point;
};

struct NavMesh::Trace {
    /// How much of the way, from 0 to 1.
    float clear = 0;
    dtPolyRef lastPolygon = 0;
};

NavMesh::NavMesh(unsigned char* tile, int tileSize)
    : mesh_(dtAllocNavMesh(), dtFreeNavMesh), query_(dtAllocNavMeshQuery(), dtFreeNavMeshQuery) {
    // With this flag the mesh frees the tile itself, so it must come from Detour's allocator and
    // the caller must not free it.
    if (dtStatusFailed(mesh_->init(tile, tileSize, DT_TILE_FREE_DATA)) ||
        dtStatusFailed(query_->init(mesh_.get(), kMostSearchNodes))) {
        throw std::runtime_error("The navigation mesh could not be loaded");
    }
}

// If either end is too far from the mesh, `path` is left as it came, status included.
void NavMesh::FindPath(NavPath& path, Vec3 from, Vec3 to) const {
    const std::optional<Spot> start = Locate(from, kPathSnap);
    const std::optional<Spot> goal = Locate(to, kPathSnap);
    if (!start || !goal) return;

    // The search measures between the middles of edges, and so may take a detour across open ground.
    if (const Trace line = TraceLine(*start, goal->point); line.clear == 1 && line.lastPolygon == goal->polygon) {
        // Reaching the goal's polygon matters as well, because the ray ignores height and could
        // end on a storey above or below.
        path.status = NavPath::Status::Complete;
        path.corners.assign({start->point, goal->point});
        return;
    }

    std::array<dtPolyRef, kMostPolygons> polygons;
    int polygonCount = 0;
    query_->findPath(start->polygon, goal->polygon, &start->point.x, &goal->point.x, Everywhere(), polygons.data(),
                     &polygonCount, kMostPolygons);
    if (polygonCount == 0) return;
    const dtPolyRef last = polygons[polygonCount - 1];
    Vec3 end = goal->point;
    // When the goal cannot be reached, the search returns the way to the closest polygon it found;
    // the path then ends at that polygon's point nearest the goal.
    if (last != goal->polygon) query_->closestPointOnPoly(last, &goal->point.x, &end.x, nullptr);

    int cornerCount = 0;
    path.corners.resize(kMostCorners);
    query_->findStraightPath(&start->point.x, &end.x, polygons.data(), polygonCount, &path.corners[0].x, nullptr,
                             nullptr, &cornerCount, kMostCorners);
    path.corners.resize(cornerCount);
    if (cornerCount == 0) return;
    // A full buffer may have been cut short, so exactly 256 corners count as Partial.
    const bool arrives = last == goal->polygon && cornerCount < kMostCorners;
    path.status = arrives ? NavPath::Status::Complete : NavPath::Status::Partial;
}

std::optional<Vec3> NavMesh::NearestPoint(Vec3 position, float maxDistance) const {
    const std::optional<Spot> spot = Locate(position, maxDistance);
    return spot ? std::optional(spot->point) : std::nullopt;
}

bool NavMesh::IsLineBlocked(Vec3 from, Vec3 to) const {
    std::optional<Spot> start = Locate(from, kLineSnap);
    if (!start || !IsFinite(to)) return true;
    const Vec3 way = Flat(to - from);
    // Moves the start a centimetre inwards, off any edge it was snapped to.
    start->point = MoveTowards(start->point, CentreOf(*mesh_, start->polygon), kEdgeTolerance / 2);
    // Compares the metres left, not the share: of 5 m, a clear 0.998 leaves 0.01 and passes, while
    // 0.99 leaves 0.05 and is blocked.
    return (1 - TraceLine(*start, start->point + way).clear) * Length(way) > kEdgeTolerance;
}

std::optional<NavMesh::Spot> NavMesh::Locate(Vec3 position, float maxDistance) const {
    if (!IsFinite(position) || !(maxDistance >= 0)) return {};
    // The cap keeps the box finite when the distance is infinite.
    const Vec3 extents = Vec3(std::min(maxDistance, 1e4f)) + kUp * kHeightSlack;
    Spot spot;
    query_->findNearestPoly(&position.x, &extents.x, Everywhere(), &spot.polygon, &spot.point.x);
    // The box reaches further at its corners and by its slack, so the true distance is checked
    // again.
    if (spot.polygon == 0 || Distance(position, spot.point) > maxDistance) return {};
    return spot;
}

NavMesh::Trace NavMesh::TraceLine(const Spot& from, Vec3 to) const {
    std::array<dtPolyRef, kMostPolygons> crossed;
    dtRaycastHit hit{.path = crossed.data(), .maxPath = kMostPolygons};
    query_->raycast(from.polygon, &from.point.x, &to.x, Everywhere(), 0, &hit);
    // Detour reports a huge `t` when nothing was hit, which becomes 1 here.
    return {std::min(hit.t, 1.0f), hit.pathCount > 0 ? crossed[hit.pathCount - 1] : 0};
}

}  // namespace zv
