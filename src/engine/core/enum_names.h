#pragma once

#include <optional>
#include <string_view>
#include <vector>

/// Declares `enum class Name { ... }` at namespace scope and keeps its enumerators' names for `ToText`, `FromText` and
/// `AllValues`. Explicit values must be integer literals.
#define NAMED_ENUM(Name, ...)                                          \
    enum class Name { __VA_ARGS__ };                                   \
    [[maybe_unused]] constexpr std::string_view EnumeratorList(Name) { \
        return #__VA_ARGS__;                                           \
    }

namespace zv {

template <class E>
concept NamedEnum = requires(E value) {
    EnumeratorList(value);
};

namespace detail {

/// The names and values of one enumeration, read from the text of its declaration.
class EnumTable {
public:
    struct Entry {
        std::string_view name;
        int value;
    };

    explicit EnumTable(std::string_view declaration);
    std::string_view NameOf(int value) const;
    const Entry* Named(std::string_view name) const;
    const std::vector<Entry>& entries() const { return entries_; }

private:
    std::vector<Entry> entries_;
};

template <NamedEnum E>
const EnumTable& TableOf() {
    static const EnumTable kTable(EnumeratorList(E{}));
    return kTable;
}

}  // namespace detail

/// Empty for a value without a name.
template <NamedEnum E>
std::string_view ToText(E value) {
    return detail::TableOf<E>().NameOf(static_cast<int>(value));
}

template <NamedEnum E>
std::optional<E> FromText(std::string_view name) {
    const auto* entry = detail::TableOf<E>().Named(name);
    return entry ? std::optional(static_cast<E>(entry->value)) : std::nullopt;
}

/// In the order of their declaration.
template <NamedEnum E>
std::vector<E> AllValues() {
    std::vector<E> values;
    for (const auto& entry : detail::TableOf<E>().entries()) values.push_back(static_cast<E>(entry.value));
    return values;
}

}  // namespace zv
