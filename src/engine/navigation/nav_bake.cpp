/*
 * Turns solid shapes into a Detour navigation mesh. `NavMesh::Bake` settles the area and drives
 * one Baker through a fixed order: `Fill` for every solid and barrier, then `MakePolygons`, then
 * `MakeMesh`. Each step reads what the one before left in `columns_`, `polygons_` and `relief_`. A
 * failing step throws, whereas a world with nothing to walk on gives null.
 */
#include <DetourNavMesh.h>
#include <DetourNavMeshBuilder.h>
#include <Recast.h>

#include <stdexcept>

#include "engine/navigation/nav_mesh.h"
#include "engine/navigation/nav_surface.h"
#include "engine/physics/shape.h"

namespace zv {
namespace {

// Bounds the grid's size, and so the cost of a bake: larger areas get coarser cells.
constexpr float kMostCells = 700'000;
constexpr float kCellHeight = 0.05f;
/// Closes the hairline cracks between floor tiles, each of which would open into a hole.
constexpr float kSeamOverlap = 0.01f;
/// Square metres. A smaller island, such as the top of a crate, is left out.
constexpr float kLeastIsland = 3;
/// Square metres. Smaller patches are joined to their neighbours.
constexpr float kLeastPatch = 20;
/// How far the outline may stray from the cells, in cells.
constexpr float kOutlineError = 1;
// In metres, turned into cells where it is used: 96 at a cell size of 0.125.
constexpr float kLongestEdge = 12;
constexpr float kHeightSampleSpacing = 2;
constexpr float kHeightError = 0.1f;
/// A vertex lies within this of the ground it stands for.
constexpr float kGroundSearch = 0.2f;

// Recast's objects must go back through its own free functions, so the deleter is part of the
// pointer.
template <class T>
using Owned = std::unique_ptr<T, void (*)(T*)>;

void Require(bool succeeded, const char* step) {
    if (!succeeded) throw std::runtime_error(std::string("Baking the navigation mesh failed at its ") + step);
}

/// The shape, made just wide enough that it cannot slip between the centres of the cells.
Shape Widened(Shape shape, float cellSize) {
    // No point is further from the nearest cell centre than half a cell's diagonal, 0.7071 of its
    // side; 0.71 is just above that.
    const float leastHalf = cellSize * 0.71f;
    if (shape.kind == Shape::Kind::Capsule) shape.radius = std::max(shape.radius, leastHalf);
    if (shape.kind != Shape::Kind::Box) return shape;
    // World up in the box's own axes. An axis with a share of 0.7 or more counts as vertical and
    // keeps its extent, since widening it would raise the floor.
    const Vec3 upright = glm::abs(Inverse(shape.rotation) * kUp);
    for (int axis = 0; axis < 3; ++axis) {
        if (upright[axis] < 0.7f) shape.extents[axis] = std::max(shape.extents[axis] + kSeamOverlap, leastHalf);
    }
    return shape;
}

/// Takes the world through Recast's stages: columns of solid, open floor, regions, outlines, polygons.
class Baker {
public:
    Baker(const NavSettings& settings, const Bounds& area) : settings_(settings), area_(area) {
        // 200 by 200 metres gives the square root of 40000 / 700000, about 0.24 m, which replaces
        // a finer setting. 100 by 100 gives about 0.12, so the default 0.125 stands.
        cell_ = std::max(settings.cellSize, std::sqrt(area.size().x * area.size().z / kMostCells));
        // On a grid through the origin, walls at round coordinates get the same clearance on both sides.
        area_.min = glm::floor(area.min / cell_) * cell_;
        // One cell of room below lets the lowest floor have a thickness. The headroom added on top
        // lets solids above the area still block the floors beneath them.
        area_.min.y = area.min.y - kCellHeight;
        area_.max.y += settings.headroom;
        int width = 0;
        int depth = 0;
        rcCalcGridSize(&area_.min.x, &area_.max.x, cell_, &width, &depth);
        // `rcCalcGridSize` rounds to the nearest cell, so 10.3 cells would become 10; the extra
        // one covers the remainder.
        Require(rcCreateHeightfield(&context_, *columns_, width + 1, depth + 1, &area_.min.x, &area_.max.x, cell_,
                                    kCellHeight),
                "grid");
    }

    /// Fills whole columns rather than drawing the surface, so that no floor is found inside a solid.
    void Fill(const Shape& solid, bool walkable) {
        const Shape shape = Widened(solid, cell_);
        const Bounds bounds = shape.bounds();
        const Vec3 last(columns_->width - 1, 0, columns_->height - 1);
        const glm::ivec3 from = glm::clamp((bounds.min - area_.min) / cell_, Vec3(), last);
        const glm::ivec3 to = glm::clamp((bounds.max - area_.min) / cell_, Vec3(), last);
        // The small slack admits a slope of exactly the greatest angle despite rounding. No normal
        // reaches infinity, so a barrier never becomes floor.
        const float leastRise = walkable ? std::cos(Radians(settings_.maxSlope)) - 1e-3f : kInfinity;
        const float above = bounds.max.y + 1;
        const float below = bounds.min.y - 1;
        for (int z = from.z; z <= to.z; ++z) {
            for (int x = from.x; x <= to.x; ++x) {
                const Vec3 centre = Flat(area_.min + Vec3(x + 0.5f, 0, z + 0.5f) * cell_);
                // One ray comes down from a metre above the shape and one up from a metre below.
                // For a shape from 0 to 2 they start at 3 and -1, and both hit after 1, giving
                // back 2 and 0. The column between is filled whole, which suits shapes without
                // hollows.
                const auto top = shape.CastRay({centre + kUp * above, -kUp}, kInfinity);
                const auto bottom = top ? shape.CastRay({centre + kUp * below, kUp}, kInfinity) : std::nullopt;
                if (bottom)
                    AddColumn(x, z, below + bottom->distance, above - top->distance, top->normal.y >= leastRise);
            }
        }
    }

    /// False when nothing is walkable.
    bool MakePolygons() {
        // Headroom is rounded up so that nobody is let in too low: 1.9 m makes 38 cells of height.
        // A step of 0.2 m makes 4.
        const int headroom = static_cast<int>(std::ceil(settings_.headroom / kCellHeight));
        const int step = RoundToInt(settings_.stepHeight / kCellHeight);
        const auto cellsIn = [&](float squareMetres) { return static_cast<int>(squareMetres / (cell_ * cell_)); };

        // Has to come before the compact field is built, which takes over only spans still marked
        // walkable; a `spanCount` of 0 therefore means no floor at all.
        rcFilterWalkableLowHeightSpans(&context_, headroom, *columns_);
        const Owned<rcCompactHeightfield> floor(rcAllocCompactHeightfield(), rcFreeCompactHeightfield);
        Require(rcBuildCompactHeightfield(&context_, headroom, step, *columns_, *floor), "floor");
        if (floor->spanCount == 0) return false;
        // The order is fixed: eroding first keeps regions out of the clearance, and regions grow
        // from the distance field. At least one cell is eroded, even for a clearance of 0. At
        // 0.125 the least island of 3 square metres is 192 cells.
        Require(rcErodeWalkableArea(&context_, std::max(1, RoundToInt(settings_.clearance / cell_)), *floor) &&
                    rcBuildDistanceField(&context_, *floor) &&
                    rcBuildRegions(&context_, *floor, 0, cellsIn(kLeastIsland), cellsIn(kLeastPatch)),
                "regions");
        const Owned<rcContourSet> outlines(rcAllocContourSet(), rcFreeContourSet);
        Require(rcBuildContours(&context_, *floor, kOutlineError, static_cast<int>(kLongestEdge / cell_), *outlines),
                "outlines");
        // Floor existed, but erosion or the least island size left none of it.
        if (outlines->nconts == 0) return false;
        Require(rcBuildPolyMesh(&context_, *outlines, DT_VERTS_PER_POLYGON, *polygons_) &&
                    rcBuildPolyMeshDetail(&context_, *polygons_, *floor, kHeightSampleSpacing, kHeightError, *relief_),
                "polygons");
        return polygons_->npolys > 0;
    }

    std::unique_ptr<NavMesh> MakeMesh(const std::vector<Shape>& solids) {
        // Detour's default filter passes over polygons without any flag, so each needs at least
        // one bit set.
        std::fill_n(polygons_->flags, polygons_->npolys, 1);
        dtNavMeshCreateParams tile{.verts = polygons_->verts,
                                   .vertCount = polygons_->nverts,
                                   .polys = polygons_->polys,
                                   .polyFlags = polygons_->flags,
                                   .polyAreas = polygons_->areas,
                                   .polyCount = polygons_->npolys,
                                   .nvp = polygons_->nvp,
                                   .detailMeshes = relief_->meshes,
                                   .detailVerts = relief_->verts,
                                   .detailVertsCount = relief_->nverts,
                                   .detailTris = relief_->tris,
                                   .detailTriCount = relief_->ntris,
                                   .walkableHeight = settings_.headroom,
                                   .walkableRadius = settings_.clearance,
                                   .walkableClimb = settings_.stepHeight,
                                   .cs = cell_,
                                   .ch = kCellHeight,
                                   .buildBvTree = true};
        rcVcopy(tile.bmin, polygons_->bmin);
        rcVcopy(tile.bmax, polygons_->bmax);
        // The relief's vertices are already in world units and can be moved before packing. The
        // polygons' own are whole cells here and become floats only in the finished tile, so they
        // are moved there.
        LowerOntoGround(relief_->verts, relief_->nverts, solids);
        unsigned char* data = nullptr;
        int size = 0;
        Require(dtCreateNavMeshData(&tile, &data, &size), "tile");
        // A tile's vertices follow its header.
        LowerOntoGround(reinterpret_cast<float*>(data + sizeof(dtMeshHeader)), polygons_->nverts, solids);
        // The mesh takes over `data` and frees it.
        return std::make_unique<NavMesh>(data, size);
    }

private:
    void AddColumn(int x, int z, float bottom, float top, bool walkable) {
        if (top < area_.min.y || bottom > area_.max.y) return;
        const auto level = [&](float y) {
            return std::clamp((y - area_.min.y) / kCellHeight, 0.0f, RC_SPAN_MAX_HEIGHT - 1.0f);
        };
        const int low = static_cast<int>(level(bottom));
        // A thin slab still fills one cell: with the grid's bottom at -0.05, a slab from 0 to 0.02
        // gets levels 1 and 1, and the top is raised to 2.
        const int high = std::max(RoundToInt(level(top)), low + 1);
        // `area_.max.y` includes the headroom, so this takes it off again: a surface above the
        // wanted area blocks but is no floor.
        const bool isFloor = walkable && top <= area_.max.y - settings_.headroom + kCellHeight;
        Require(rcAddSpan(&context_, *columns_, x, z, low, high, isFloor ? RC_WALKABLE_AREA : RC_NULL_AREA, 1),
                "columns");
    }

    /// Recast's heights are in whole cells, but fighters compare their feet with the mesh to the centimetre.
    static void LowerOntoGround(float* vertices, int count, const std::vector<Shape>& solids) {
        const std::span points(reinterpret_cast<Vec3*>(vertices), count);
        // A drop is measured from `kGroundSearch` above the vertex. The starting value, 0.4,
        // stands for no ground found and also limits the ray.
        std::vector<float> drops(count, 2 * kGroundSearch);
        for (const Shape& solid : solids) {
            const Bounds bounds = solid.bounds();
            const Bounds near{bounds.min - kGroundSearch, bounds.max + kGroundSearch};
            for (int i = 0; i < count; ++i) {
                if (!near.Contains(points[i])) continue;
                // Passing the best drop so far as the ray's length lets only higher ground replace
                // it, so the order of the solids does not matter.
                if (const auto hit = solid.CastRay({points[i] + kUp * kGroundSearch, -kUp}, drops[i]))
                    drops[i] = hit->distance;
            }
        }
        for (int i = 0; i < count; ++i) {
            // A hit after 0.25 lowers the vertex by 0.05, one after 0.15 raises it by as much.
            // Without a hit it stays put.
            if (drops[i] < 2 * kGroundSearch) points[i].y += kGroundSearch - drops[i];
        }
    }

    // Only a reference: the settings must outlive the Baker.
    const NavSettings& settings_;
    Bounds area_;
    float cell_ = 0;
    rcContext context_{false};
    Owned<rcHeightfield> columns_{rcAllocHeightfield(), rcFreeHeightField};
    Owned<rcPolyMesh> polygons_{rcAllocPolyMesh(), rcFreePolyMesh};
    Owned<rcPolyMeshDetail> relief_{rcAllocPolyMeshDetail(), rcFreePolyMeshDetail};
};

}  // namespace

std::unique_ptr<NavMesh> NavMesh::Bake(const NavSettings& settings, const std::vector<Shape>& solids,
                                       const std::vector<Shape>& barriers) {
    // Written so that NaN fails too, as every comparison with it is false.
    Require(settings.cellSize > 0 && settings.clearance >= 0 && settings.headroom > 0 && settings.stepHeight >= 0,
            "settings");
    Bounds area;
    for (const Shape& solid : solids) area.Include(solid.bounds());
    if (area.empty()) return nullptr;
    if (!settings.area.empty()) area = {glm::max(area.min, settings.area.min), glm::min(area.max, settings.area.max)};
    // The height may be zero, since a single flat floor has none, but the ground plan needs some
    // width both ways.
    if (area.min.x >= area.max.x || area.min.y > area.max.y || area.min.z >= area.max.z) return nullptr;

    Baker baker(settings, area);
    for (const Shape& solid : solids) baker.Fill(solid, true);
    for (const Shape& barrier : barriers) baker.Fill(barrier, false);
    // Vertices are lowered onto the solids alone; barriers only take floor away.
    return baker.MakePolygons() ? baker.MakeMesh(solids) : nullptr;
}

}  // namespace zv
