#pragma once

#include "engine/core/math.h"

namespace zv::content {

/// Smooth noise from -1 to 1 with features about one unit across. With a `period` it repeats after that many units.
float Noise(Vec3 point, int seed = 0, int period = 0);

}  // namespace zv::content
