#pragma once

#include <cmath>
#include <string_view>

#include "engine/core/log.h"
#include "engine/platform/preferences.h"

namespace zv {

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
