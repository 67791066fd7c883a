#pragma once

#include <algorithm>
#include <string_view>

#include "engine/platform/preferences.h"

namespace zv {

/// Reads a saved balance or tally. Whatever the file holds, the result is not negative and leaves room to add to it.
inline int SavedCount(std::string_view key) {
    constexpr int kLargest = 999'999'999;
    return std::clamp(Preferences::GetInt(key), 0, kLargest);
}

}  // namespace zv
