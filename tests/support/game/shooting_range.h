#pragma once

#include "engine/core/object.h"

namespace zv {

/// Every part of the engine in one scene: a skinned fighter walks a baked path round a bunker by root motion, then
/// fires paint at a wall while the camera blends from a wide view to one over the shoulder.
struct ShootingRange {
    static constexpr Vec3 kFiringSpot{0, 0, 3.5f};

    /// Builds it in the current world.
    ShootingRange();

    Ref<Object> fighter;
    Ref<Object> bunker;
    Ref<Object> wall;
    Ref<Object> camera;
};

}  // namespace zv
