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

/// A number from `least` to `most`, both included.
template <class Number>
Number ReadWithin(const Json& json, Number least, Number most) {
    const Number value = ReadAtLeast(json, least);
    if (value > most) json.Fail(fmt::format("a number of at most {}", most));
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
