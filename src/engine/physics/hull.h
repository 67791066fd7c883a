#pragma once

#include <LinearMath/btVector3.h>

#include <memory>
#include <span>
#include <vector>

#include "engine/core/math.h"

namespace zv {

/// A convex solid in its own space, as corners and as planes. Internal to physics.
class Hull {
public:
    /// Holds the points with `Dot(normal, point) <= offset`.
    struct Plane {
        Vec3 normal;
        float offset = 0;
    };

    /// Null when the points enclose no volume.
    static std::shared_ptr<const Hull> Around(std::span<const Vec3> points);

    std::vector<btVector3> corners;
    std::vector<Plane> planes;
    Bounds bounds;
};

}  // namespace zv
