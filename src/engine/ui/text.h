#pragma once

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
    /// Reads `<color=#RRGGBB>`, `<color=red>` and `<size=40>` with their closing tags, and drops `<b>` and `<i>`.
    bool richText = true;
    /// Shows lower-case letters as capitals.
    bool capitals = false;
    Vec2 alignment = kCentre;
    /// Multiplies the colour at the foot of each letter.
    Color footTint = kWhite;
    /// Sets the frame's width or height from the text.
    bool fitWidth = false;
    bool fitHeight = false;

    /// The text without its tags.
    std::string plainText() const;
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
