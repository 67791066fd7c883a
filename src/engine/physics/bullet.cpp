/*
 * Builds the Bullet counterpart of a capsule, box or hull, with sizes kept large enough for
 * Bullet's collision margin.
 */
#include "engine/physics/bullet.h"

#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/CollisionShapes/btCapsuleShape.h>
#include <BulletCollision/CollisionShapes/btConvexPointCloudShape.h>

#include "engine/physics/hull.h"

namespace zv {
namespace {

/// Bullet wants some rounding on corners; this little keeps its shapes true to ours.
constexpr float kMargin = 0.002f;

}  // namespace

std::unique_ptr<btConvexShape> MakeBulletShape(const Shape& shape) {
    if (shape.kind == Shape::Kind::Capsule) {
        // Bullet's capsule height is the distance between the cap centres, so a half length of 0.5
        // becomes 1.
        return std::make_unique<btCapsuleShape>(std::max(shape.radius, kMargin), 2 * shape.extents.y);
    }
    if (shape.kind == Shape::Kind::Box) {
        // Bullet takes the margin out of a box's half extents, so a flat side is raised to 0.004
        // to leave 0.002.
        auto box = std::make_unique<btBoxShape>(ToBullet(glm::max(shape.extents, 2 * kMargin)));
        box->setMargin(kMargin);
        return box;
    }
    const std::vector<btVector3>& corners = shape.hull->corners;
    auto cloud = std::make_unique<btConvexPointCloudShape>(
        const_cast<btVector3*>(corners.data()), static_cast<int>(corners.size()), ToBullet(shape.extents), false);
    cloud->setMargin(kMargin);
    // The constructor was told to skip this box; it includes the margin, so it comes after
    // `setMargin`.
    cloud->recalcLocalAabb();
    return cloud;
}

}  // namespace zv
