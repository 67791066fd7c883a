#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string_view>

#include "engine/core/log.h"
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

/// Reads a saved setting that play needs from `least` to `most`. Anything else, an infinity too, is refused for the
/// shipped value with a warning, and the shipped value is saved over it, so the player is never stuck with it.
inline float SavedSetting(std::string_view key, float shipped, float least, float most) {
    const float saved = Preferences::GetFloat(key, shipped);
    if (std::isfinite(saved) && saved >= least && saved <= most) return saved;
    Log::Warning("The saved {} of {} is refused for {}", key, saved, shipped);
    Preferences::SetFloat(key, shipped);
    return shipped;
}

}  // namespace zv
