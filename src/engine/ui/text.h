#pragma once

#include <limits>
#include <memory>
#include <string>

#include "engine/ui/frame.h"

namespace zv::ui {

enum class Typeface { Display, Body, Symbols };

struct TextBlock;

/// A UTF-8 text inside its frame.
class Text : public Behaviour<Text, Graphic> {
public:
    std::string text;
    Typeface typeface = Typeface::Display;
    /// With `bestFit`, the largest size.
    float size = 32;
    /// Shrinks, down to `minSize`, until the text fits its frame.
    bool bestFit = true;
    float minSize = 10;
    bool wrap = true;
    /// Reads `<color=#RRGGBB>`, `<color=red>`, `<size=40>` and `<b>` with their closing tags, and drops `<i>`.
    bool richText = true;
    /// Shows lower-case letters as capitals.
    bool capitals = false;
    Vec2 alignment = kCentre;
    /// Multiplies the colour at the foot of each letter.
    Color footTint = kWhite;
    /// Sets the frame's width or height from the text.
    bool fitWidth = false;
    bool fitHeight = false;
    /// Lays out the whole text but draws only this many of its letters, their outline and shadow included, so that
    /// a line typed out letter by letter stays where it will end.
    std::size_t shownLetters = kAllLetters;
    static constexpr std::size_t kAllLetters = std::numeric_limits<std::size_t>::max();

    /// The text without its tags, as far as it is shown.
    std::string plainText() const;
    /// The letters of the text, tags left out.
    std::size_t letterCount() const;
    /// The text broken into lines for the frame as last laid out.
    const TextBlock& block() const;

private:
    void Measure() override;
    void Draw(Painter& painter) const override;
    const TextBlock& Set(Vec2 room, std::shared_ptr<const TextBlock>& cache) const;

    std::shared_ptr<const TextBlock> measured_;
    mutable std::shared_ptr<const TextBlock> block_;
};

}  // namespace zv::ui
