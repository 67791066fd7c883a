#pragma once

#include <fmt/format.h>

#include "engine/core/json.h"

// Reads of content files that also check a value's range.

namespace zv {

template <class Number>
Number ReadAtLeast(const Json& json, Number least) {
    const auto value = json.As<Number>();
    if (value < least) json.Fail(fmt::format("a number of at least {}", least));
    return value;
}

inline float ReadFraction(const Json& json) {
    const auto value = json.As<float>();
    if (value < 0 || value > 1) json.Fail("a number from 0 to 1");
    return value;
}

inline std::vector<Json> ReadNonEmptyList(const Json& json) {
    std::vector<Json> items = json.items();
    if (items.empty()) json.Fail("at least one entry");
    return items;
}

}  // namespace zv
