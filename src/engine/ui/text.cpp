#include "engine/ui/text.h"

#include "engine/ui/canvas.h"
#include "engine/ui/font.h"
#include "engine/ui/painter.h"
#include "engine/ui/text_block.h"

namespace zv::ui {

std::string Text::plainText() const {
    return richText ? WithoutTags(text) : text;
}

Vec2 Text::Room() const {
    const Frame& box = frame();
    // While measuring, the bounds are still the last frame's; a width of its own is already current.
    const float width =
        box.anchorMin.x == box.anchorMax.x && !box.object().Get<Canvas>() ? box.size.x : box.bounds().size().x;
    return {fitWidth ? kInfinity : width, fitHeight ? kInfinity : box.bounds().size().y};
}

const TextBlock& Text::block() const {
    TextSetting setting{text, typeface, size, bestFit ? minSize : size, Room(), alignment.x, wrap, richText, capitals};
    if (!block_ || block_->setting != setting) block_ = std::make_shared<const TextBlock>(std::move(setting));
    return *block_;
}

void Text::Measure() {
    if (fitWidth) frame().size.x = block().extent.x + 2 * outline.width;
    if (fitHeight) frame().size.y = block().extent.y + 2 * outline.width;
}

void Text::Draw(Painter& painter) const {
    const TextBlock& lines = block();
    Font& font = Font::Of(typeface);
    const Rect& bounds = frame().bounds();
    const Vec2 origin = bounds.min + bounds.size() * alignment + Vec2(0, lines.extent.y * (1 - alignment.y));
    const float edge = outline.width * lines.shrink;

    const auto drawBehind = [&](Color ink, Vec2 offset) {
        ink.a *= color.a;
        if (ink.a <= 0) return;
        for (const Letter& letter : lines.letters) {
            painter.DrawGlyph(font.GlyphOf(letter.code), origin + letter.pen + offset, letter.size, ink, ink, edge);
        }
    };
    drawBehind(shadow.color, shadow.offset * lines.shrink);
    drawBehind(outline.color, {});
    for (const Letter& letter : lines.letters) {
        const Color ink = letter.color ? *letter.color * Color(1, 1, 1, color.a) : color;
        painter.DrawGlyph(font.GlyphOf(letter.code), origin + letter.pen, letter.size, ink, ink * footTint, 0);
    }
}

}  // namespace zv::ui
