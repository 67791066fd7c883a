#pragma once

#include <string_view>

#include "engine/platform/preferences.h"

namespace zv {

/// A yes or no, saved as 1 or 0.
struct SavedFlag {
    std::string_view key;
    bool whenAbsent = false;

    bool Get() const { return Preferences::GetInt(key, whenAbsent) != 0; }
    void Set(bool value = true) const { Preferences::SetInt(key, value); }
    /// Like `Get`, and an absent flag is written down.
    bool GetAndSettle() const {
        if (Preferences::GetInt(key, -1) == -1) Set(whenAbsent);
        return Get();
    }
};

}  // namespace zv
