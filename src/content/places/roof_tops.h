#pragma once

#include "engine/core/math.h"
#include "engine/core/ref.h"

namespace zv {
class Object;
}

// The roof-top elimination. The roof that is fought on is centred on the origin at height 0.
namespace zv::content {

inline constexpr Vec2 kRoofSize{24, 28};
/// Where the gunner starts, off the roof's +x side, and which way the gun points.
inline constexpr Vec3 kGunnerSpot{19, 6.5f, 3};
inline constexpr float kGunnerHeading = 260;

/// The blocks round that roof and its own walls, with a `BossEnviromentControl` and its three looks.
Ref<Object> AddCity();
/// The level's template: the solid roof, what stands on it, and the markers.
Ref<Object> BuildRoofTopLevel();

}  // namespace zv::content
