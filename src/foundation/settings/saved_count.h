#pragma once

#include <algorithm>
#include <cstdint>
#include <string_view>

#include "engine/platform/preferences.h"

namespace zv {

/// The most that a saved balance or tally holds: adding to it stops there, far from where an `int` overflows.
constexpr int kLargestCount = 999'999'999;

/// A balance or tally after adding `amount` to it (a negative one takes away), kept from 0 to the largest.
inline int CountPlus(int count, int amount) {
    return static_cast<int>(std::clamp<std::int64_t>(std::int64_t{count} + amount, 0, kLargestCount));
}

/// Reads a saved balance or tally. Whatever the file holds, the result is not negative and leaves room to add to it.
inline int SavedCount(std::string_view key) {
    return std::clamp(Preferences::GetInt(key), 0, kLargestCount);
}

/// Adds to a saved balance or tally within its bounds.
inline void AddToSavedCount(std::string_view key, int amount) {
    Preferences::SetInt(key, CountPlus(SavedCount(key), amount));
}

}  // namespace zv
