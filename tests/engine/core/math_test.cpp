/*
 * Checks RoundToInt at halves, at the ends of an int, and for infinity and NaN.
 */
#include <gtest/gtest.h>

#include <limits>

#include "engine/core/math.h"

namespace zv {
namespace {

TEST(Rounding, WholeNumbersRoundHalvesToEvenAndKeepToTheEndsOfAnInt) {
    using Limits = std::numeric_limits<int>;
    // 2147483520 is the largest float below 2^31, as floats there are 128 apart. 2^31 itself is
    // one past the largest int, where a plain cast would be undefined.
    const struct {
        float value;
        int rounded;
    } cases[] = {
        {2.5f, 2},
        {3.5f, 4},
        {-2.5f, -2},
        {-0.4f, 0},
        {2147483520.0f, 2147483520},
        {2147483648.0f, Limits::max()},
        {1e30f, Limits::max()},
        {std::numeric_limits<float>::infinity(), Limits::max()},
        {-2147483648.0f, Limits::min()},
        {-1e30f, Limits::min()},
        {-std::numeric_limits<float>::infinity(), Limits::min()},
        {std::nanf(""), 0},
    };
    for (const auto& c : cases) EXPECT_EQ(RoundToInt(c.value), c.rounded) << c.value;
}

}  // namespace
}  // namespace zv
