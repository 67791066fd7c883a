#pragma once

#include <algorithm>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/enum_names.h"
#include "engine/core/random.h"

namespace zv::HelperMethods {

template <class T>
std::vector<T> Shuffle(std::vector<T> source, Generator& rng = Random()) {
    const int count = static_cast<int>(source.size());
    for (int i = 0; i + 1 < count; ++i) std::swap(source[i], source[rng.Range(i, count)]);
    return source;
}

template <class List, class T>
bool Contains(const List& list, const T& value) {
    return std::find(std::begin(list), std::end(list), value) != std::end(list);
}

std::string RemoveSpaces(std::string_view str);
std::string ToLower(std::string_view text);
std::string ToUpper(std::string_view text);

/// Blanks are ignored, case is not; a text that names nothing gives value 0.
template <NamedEnum E>
E ToEnum(std::string_view str) {
    return FromText<E>(RemoveSpaces(str)).value_or(E{});
}

template <NamedEnum E>
std::string ToSafeString(E value) {
    return std::string(ToText(value));
}

/// "1,234,567".
std::string GroupDigits(int num);
/// A count that fits a small label: "9,999", "12.34k", "5M".
std::string FormatNumber(int num);

/// From `min` up to but not including `max`; `min` when every number is to be skipped.
int GetRandomNumber(int min, int max, std::span<const int> numbersToSkip = {});

int ToByte(float f);
/// "#RRGGBB".
std::string ToHex(zv::Color color);
/// The text in a rich-text colour tag.
std::string Color(std::string_view text, zv::Color color);
constexpr int ToInt(bool value) {
    return value ? 1 : 0;
}

}  // namespace zv::HelperMethods
