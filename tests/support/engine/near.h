/*
 * Compares points by straight-line distance, so the tolerance bounds the whole offset and not each
 * axis: at 1e-3, being 0.0008 off on two axes makes about 0.00113 and fails.
 */
#pragma once

#include <fmt/core.h>
#include <gtest/gtest.h>

#include "engine/core/math.h"

namespace zv {

/// For `EXPECT_TRUE(IsNear(position, {1, 0, 2}))`, which prints both when it fails.
inline ::testing::AssertionResult IsNear(Vec3 actual, Vec3 expected, float tolerance = 1e-3f) {
    if (Distance(actual, expected) <= tolerance) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << fmt::format("({}, {}, {}) is not within {} of ({}, {}, {})", actual.x,
                                                        actual.y, actual.z, tolerance, expected.x, expected.y,
                                                        expected.z);
}

}  // namespace zv
