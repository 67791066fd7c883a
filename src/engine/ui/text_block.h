#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/ui/text.h"

namespace zv::ui {

/// How much a bold letter's strokes grow on each side, as a part of its size. It takes that much more room.
inline constexpr float kBoldGrowth = 0.03f;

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
    /// Inside a bold tag.
    bool bold = false;
    /// On the baseline. x is from the line's point of alignment, y from the top of the block.
    Vec2 pen;
    /// Its place among the letters of the text, which count the spaces and line breaks that are not drawn.
    std::size_t index = 0;
};

/// A text broken into lines at the largest size that fits.
struct TextBlock {
    explicit TextBlock(TextSetting setting);

    TextSetting setting;
    std::vector<Letter> letters;
    /// Of the text, tags left out.
    std::size_t length = 0;
    Vec2 extent;
    /// The size it was set at, as a part of the one asked for.
    float shrink = 1;
    bool overflows = false;
};

/// The text without the tags that `Text` knows.
std::string WithoutTags(std::string_view text);
/// The start of a text without tags, up to its letter `count`, as `TextBlock` counts them.
std::string FirstLetters(std::string_view plain, std::size_t count);

}  // namespace zv::ui
