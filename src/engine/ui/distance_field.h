#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/math.h"

namespace zv::ui {

/// How much of each pixel a shape covers, row by row.
struct Coverage {
    Size size;
    std::vector<std::uint8_t> values;
};

/// The distance to the shape's edge, `reduction` times smaller than the coverage: 255 at `spread` texels inside, 0 at
/// as many outside.
std::vector<std::uint8_t> DistanceField(const Coverage& coverage, int reduction, float spread);

}  // namespace zv::ui
