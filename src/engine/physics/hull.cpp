/*
 * Builds a convex solid from loose points with Bullet's hull computer. The computer picks the
 * corners and the face directions; each plane is then fitted to the original points, so corners
 * and planes agree.
 */
#include "engine/physics/hull.h"

#include <LinearMath/btConvexHullComputer.h>

#include "engine/physics/bullet.h"

namespace zv {
namespace {

constexpr int kFewestFaces = 4;
constexpr float kLeastThickness = 1e-4f;

// Adds up a fan of triangles from the face's first corner. Summing before taking the direction
// keeps a sliver among them from spoiling it.
Vec3 FaceNormal(const btConvexHullComputer& computer, int face) {
    const btConvexHullComputer::Edge* first = &computer.edges[computer.faces[face]];
    const Vec3 origin = FromBullet(computer.vertices[first->getSourceVertex()]);
    Vec3 area;
    for (const auto* edge = first->getNextEdgeOfFace(); edge != first; edge = edge->getNextEdgeOfFace()) {
        area += Cross(FromBullet(computer.vertices[edge->getSourceVertex()]) - origin,
                      FromBullet(computer.vertices[edge->getTargetVertex()]) - origin);
    }
    // A small face's area is below what `Normalized` takes for a direction.
    const float length = Length(area);
    return length > 0 ? area / length : kUp;
}

}  // namespace

std::shared_ptr<const Hull> Hull::Around(std::span<const Vec3> points) {
    if (points.empty() || !std::ranges::all_of(points, [](Vec3 point) { return IsFinite(point); })) return nullptr;
    btConvexHullComputer computer;
    computer.compute(&points[0].x, sizeof(Vec3), static_cast<int>(points.size()), 0, 0);
    // The simplest solid, a tetrahedron, has four faces; flat or straight sets of points yield
    // fewer.
    if (computer.faces.size() < kFewestFaces) return nullptr;

    // The computer rounds to a grid, so it only chooses the corners and the faces' directions.
    auto hull = std::make_shared<Hull>();
    for (int i = 0; i < computer.vertices.size(); ++i) {
        const Vec3 corner = points[computer.original_vertex_index[i]];
        hull->corners.push_back(ToBullet(corner));
        hull->bounds.Include(corner);
    }
    for (int face = 0; face < computer.faces.size(); ++face) {
        const Vec3 normal = FaceNormal(computer, face);
        float nearest = kInfinity;
        float farthest = -kInfinity;
        for (const btVector3& corner : hull->corners) {
            nearest = std::min(nearest, Dot(normal, FromBullet(corner)));
            farthest = std::max(farthest, Dot(normal, FromBullet(corner)));
        }
        // Catches points that are nearly flat but still gave enough faces.
        if (farthest - nearest < kLeastThickness) return nullptr;
        // The farthest corner sets the offset, so no corner lies outside. For an upward normal and
        // corners from y = -1 to y = 2, the offset is 2.
        hull->planes.push_back({normal, farthest});
    }
    return hull;
}

}  // namespace zv
