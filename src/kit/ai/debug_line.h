#pragma once

#include "engine/core/math.h"

namespace zv::Kelvro {

/// Shows a line in the level for this frame; what the parts' `Debug...` switches draw with.
void DrawDebugLine(Vec3 from, Vec3 to, Color color);

}  // namespace zv::Kelvro
