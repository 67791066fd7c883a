#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/ui/text.h"

namespace zv::ui {

/// Everything that decides where the letters of a text go.
struct TextSetting {
    std::string text;
    Typeface typeface = Typeface::Display;
    float size = 32;
    float minSize = 32;
    /// May be infinite.
    Vec2 room;
    float lineAlignment = 0;
    bool wrap = true;
    bool richText = true;
    bool capitals = false;

    bool operator==(const TextSetting&) const = default;
};

struct Letter {
    char32_t code = 0;
    float size = 0;
    /// From a colour tag.
    std::optional<Color> color;
    /// On the baseline. x is from the line's point of alignment, y from the top of the block.
    Vec2 pen;
};

/// A text broken into lines at the largest size that fits.
struct TextBlock {
    explicit TextBlock(TextSetting setting);

    TextSetting setting;
    std::vector<Letter> letters;
    Vec2 extent;
    /// The size it was set at, as a part of the one asked for.
    float shrink = 1;
    bool overflows = false;
};

/// The text without the tags that `Text` knows.
std::string WithoutTags(std::string_view text);

}  // namespace zv::ui
