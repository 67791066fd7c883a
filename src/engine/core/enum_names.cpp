/*
 * Splits the text of an enum's declaration into names and values, and searches them in either
 * direction. The names are views into that text, which must outlive the table, as the literal from
 * `NAMED_ENUM` does.
 */
#include "engine/core/enum_names.h"

#include <algorithm>
#include <string>

namespace zv::detail {

EnumTable::EnumTable(std::string_view declaration) {
    int next = 0;
    while (!declaration.empty()) {
        const std::size_t comma = std::min(declaration.find(','), declaration.size());
        std::string_view item = declaration.substr(0, comma);
        declaration.remove_prefix(std::min(comma + 1, declaration.size()));

        item.remove_prefix(std::min(item.find_first_not_of(' '), item.size()));
        if (item.empty()) continue;
        // `Red, Green = 5, Blue` gives 0, 5 and 6. Base 0 lets `stoi` accept hexadecimal literals
        // too.
        if (const std::size_t equals = item.find('='); equals != std::string_view::npos) {
            next = std::stoi(std::string(item.substr(equals + 1)), nullptr, 0);
        }
        entries_.push_back({item.substr(0, item.find_first_of(" =")), next++});
    }
}

std::string_view EnumTable::NameOf(int value) const {
    // When two names share a value, the one declared first is returned.
    const auto found = std::ranges::find(entries_, value, &Entry::value);
    return found == entries_.end() ? std::string_view() : found->name;
}

const EnumTable::Entry* EnumTable::Named(std::string_view name) const {
    const auto found = std::ranges::find(entries_, name, &Entry::name);
    return found == entries_.end() ? nullptr : &*found;
}

}  // namespace zv::detail
