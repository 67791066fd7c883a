/*
 * Lays out a string as a `TextBlock` and draws its letters. `Set` builds a block only when the
 * setting differs from the cached one. Measuring and drawing ask for different room, so each has
 * its own cache and neither throws out the other's block. The text's own colour, outline, shadow
 * and `shownLetters` are not in the setting, so changing them breaks no lines anew.
 */
#include "engine/ui/text.h"

#include "engine/ui/font.h"
#include "engine/ui/painter.h"
#include "engine/ui/text_block.h"

namespace zv::ui {
namespace {

float BoldGrowthOf(const Letter& letter) {
    return letter.bold ? kBoldGrowth * letter.size : 0;
}

/// A bold letter's room starts at its pen, and its strokes grow into it.
Vec2 InkPenOf(const Letter& letter) {
    return letter.pen + Vec2(BoldGrowthOf(letter), 0);
}

}  // namespace

std::string Text::plainText() const {
    std::string plain = richText ? WithoutTags(text) : text;
    return shownLetters == kAllLetters ? plain : FirstLetters(plain, shownLetters);
}

std::size_t Text::letterCount() const {
    return block().length;
}

const TextBlock& Text::Set(Vec2 room, std::shared_ptr<const TextBlock>& cache) const {
    // Without `bestFit` the least size equals the size, which leaves the block no room to shrink.
    TextSetting setting{text, typeface, size, bestFit ? minSize : size, room, alignment.x, wrap, richText, capitals};
    if (!cache || cache->setting != setting) cache = std::make_shared<const TextBlock>(std::move(setting));
    return *cache;
}

const TextBlock& Text::block() const {
    return Set(frame().bounds().size(), block_);
}

void Text::Measure() {
    if (!fitWidth && !fitHeight) return;
    Frame& box = frame();
    // A stretched frame's length is not known yet, so the last layout's stands in for it.
    Vec2 room = glm::mix(box.bounds().size(), box.size, glm::equal(box.anchorMin, box.anchorMax));
    if (fitWidth) room.x = kInfinity;
    if (fitHeight) room.y = kInfinity;
    const Vec2 wanted = Set(room, measured_).extent + 2 * outline.width;
    if (fitWidth) box.size.x = wanted.x;
    if (fitHeight) box.size.y = wanted.y;
}

void Text::Draw(Painter& painter) const {
    const TextBlock& lines = block();
    Font& font = Font::Of(typeface);
    const Rect& bounds = frame().bounds();
    // Pens count down from the top of the block, so this is the block's top. A block 40 high,
    // centred in a frame 100 high, starts at 50 + 20 = 70 and leaves 30 above and below.
    const Vec2 origin = bounds.min + bounds.size() * alignment + Vec2(0, lines.extent.y * (1 - alignment.y));
    const float edge = outline.width * lines.shrink;

    const auto drawBehind = [&](Color ink, Vec2 offset) {
        ink.a *= color.a;
        if (ink.a <= 0) return;
        for (const Letter& letter : lines.letters) {
            // Letters are stored in index order, so the first one past the limit ends the loop.
            if (letter.index >= shownLetters) break;
            painter.DrawGlyph(font.GlyphOf(letter.code), origin + InkPenOf(letter) + offset, letter.size, ink, ink,
                              edge + BoldGrowthOf(letter));
        }
    };
    drawBehind(shadow.color, shadow.offset * lines.shrink);
    drawBehind(outline.color, {});
    for (const Letter& letter : lines.letters) {
        if (letter.index >= shownLetters) break;
        // A tag's colour replaces the text's own but keeps its alpha, so tagged letters fade along
        // with the rest.
        const Color ink = letter.color ? *letter.color * Color(1, 1, 1, color.a) : color;
        painter.DrawGlyph(font.GlyphOf(letter.code), origin + InkPenOf(letter), letter.size, ink, ink * footTint,
                          BoldGrowthOf(letter));
    }
}

}  // namespace zv::ui
